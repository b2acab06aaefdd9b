#pragma once

#include <map>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/sky.h"
#include "engine/render/gl/stream_buffer.h"

namespace engine {
struct Environment;
}

namespace engine::gl {

/// Turns a draw list into GL calls: opaque meshes from near to far, outlines, the sky, then all that is
/// translucent from far to near.
class Painter {
 public:
  Painter();

  /// Draws into the bound framebuffer.
  void Paint(const DrawList& list, const Environment& environment, bool hasSky);

 private:
  enum class Pass : std::uint8_t { Opaque, Outline, Translucent, Quads };

  /// What tells one shader program from another. Most are compiled when they are first needed.
  struct Variant {
    Pass pass;
    Shading shading = Shading::Unlit;
    Finish finish = Finish::None;
    bool isTextured = false;

    auto operator<=>(const Variant&) const = default;
  };

  static Variant VariantOf(const Material& material, Pass pass);
  static std::vector<std::string> DefinesOf(Variant variant);

  void PaintOpaque(const DrawList& list);
  void PaintOutlines(const DrawList& list);
  void PaintTranslucent(const DrawList& list);

  const ShaderProgram& ProgramOf(Variant variant);
  void BindProgram(Variant variant);
  void BindMaterial(const Material& material, Pass pass);
  void Place(const DrawList::MeshItem& item) const;
  void ForgetBindings();

  std::map<Variant, ShaderProgram> _programs;
  std::optional<Sky> _sky;
  StreamBuffer _quads;

  // These hold for one call of `Paint`.
  const View* _view = nullptr;
  const Environment* _environment = nullptr;
  float _time = 0;
  const ShaderProgram* _program = nullptr;
  const Material* _material = nullptr;
  Pass _pass = Pass::Opaque;
};

}  // namespace engine::gl
