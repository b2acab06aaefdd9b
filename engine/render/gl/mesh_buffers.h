#pragma once

#include <optional>

#include "engine/render/gl/object.h"

namespace engine {
class Mesh;
}

namespace engine::gl {

/// A mesh on the graphics card, with its opaque triangles ahead of its translucent ones.
class MeshBuffers {
 public:
  explicit MeshBuffers(const Mesh& mesh);

  bool IsValid() const { return _vertexArray.IsValid(); }
  bool HasOpaque() const { return _opaqueIndices > 0; }
  bool HasTranslucent() const { return _opaqueIndices < _allIndices; }

  void DrawAll() const { Draw(0, _allIndices); }
  void DrawOpaque() const { Draw(0, _opaqueIndices); }
  void DrawTranslucent() const { Draw(_opaqueIndices, _allIndices); }

  /// Adds, once, the directions in which an outline swells the mesh without tearing it at its edges.
  void PrepareOutline(const Mesh& mesh);

 private:
  void Draw(int firstIndex, int endIndex) const;

  Object _vertexArray{Kind::VertexArray};
  Object _vertices{Kind::Buffer};
  Object _indices{Kind::Buffer};
  std::optional<Object> _uvs;
  std::optional<Object> _swellDirections;
  int _opaqueIndices = 0;
  int _allIndices = 0;
};

}  // namespace engine::gl
