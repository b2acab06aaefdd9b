#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

namespace gl {
class MeshBuffers;
}

/// Bits that set single vertices apart from the rest of their mesh.
enum VertexFlag : std::uint8_t {
  /// Shows its full colour, whatever the light.
  kVertexGlows = 1,
  /// No finish recolours it: eyes, teeth.
  kVertexKeepsColor = 2,
};

/// Indexed triangles as plain data. They go to the graphics card when they are first drawn.
/// A triangle (a, b, c) shows on the side to which `Cross(b - a, c - a)` points: clockwise on screen.
class Mesh {
 public:
  std::vector<Vec3> positions;
  std::vector<std::uint32_t> indices;
  /// Each of these has one entry per position, or is empty: facing up, white, no flags, texture at (0, 0).
  std::vector<Vec3> normals;
  /// A triangle whose first corner is not fully opaque is drawn translucent, with any material.
  std::vector<Color32> colors;
  std::vector<std::uint8_t> flags;
  std::vector<Vec2> uvs;

  /// Appends to `positions`, `normals`, `colors` and `flags`, and returns the new vertex's index.
  std::uint32_t AddVertex(Vec3 position, Vec3 normal, Color color = kWhite, std::uint8_t vertexFlags = 0);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /// A flat face of four new vertices, clockwise as seen from its front.
  void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = kWhite, std::uint8_t vertexFlags = 0);
  /// Merges in a transformed copy of another mesh. The transformation may mirror.
  void Append(const Mesh& other, const Mat4& transform = Mat4(1));

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  /// Worked out once, and kept.
  const Bounds& GetBounds() const;
  /// To be called after editing the arrays of a mesh that has already been measured or drawn.
  void MarkChanged();

  /// Only with a window.
  gl::MeshBuffers& Buffers() const;

 private:
  mutable Bounds _bounds;
  mutable std::shared_ptr<gl::MeshBuffers> _buffers;
};

}  // namespace engine
