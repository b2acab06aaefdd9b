#pragma once

#include <vector>

#include "engine/render/gl/shader_program.h"
#include "engine/render/mesh.h"

namespace engine {
class View;
struct Environment;
}  // namespace engine

namespace engine::gl {

/// The gradient above the horizon and the clouds that drift along it, behind everything else.
class Sky {
 public:
  Sky();

  /// Fills only pixels that nothing has covered, so it is cheapest after the opaque meshes.
  void Draw(const View& view, const Environment& environment, float time) const;

 private:
  ShaderProgram _program{"sky"};
  Mesh _dome;
  std::vector<Mesh> _clouds;
};

}  // namespace engine::gl
