/*
 * Builds and merges indexed triangles, and keeps two results derived from them: the bounds and the
 * buffers on the graphics card. Both are made when first asked for. The methods that add geometry
 * end in `MarkChanged`, which drops both, so the next request works from the new arrays.
 */
#include "engine/render/mesh.h"

#include <glm/matrix.hpp>

#include "engine/render/gl/mesh_buffers.h"

namespace engine {
namespace {

/// Joins two optional vertex arrays. Where only one of them is there, the other counts as all `blank`.
template <class T>
void Join(std::vector<T>& own, std::size_t ownCount, const std::vector<T>& added, std::size_t total,
          T blank) {
  // If neither mesh has the array, it stays empty and keeps its default meaning. Otherwise both
  // gaps are filled: 4 own vertices without colours and 3 added ones with them give 4 blanks, then
  // the 3 colours.
  if (own.empty() && added.empty()) return;
  own.resize(ownCount, blank);
  own.insert(own.end(), added.begin(), added.end());
  own.resize(total, blank);
}

}  // namespace

std::uint32_t Mesh::AddVertex(Vec3 position, Vec3 normal, Color color, std::uint8_t vertexFlags) {
  positions.push_back(position);
  normals.push_back(normal);
  colors.push_back(color);
  flags.push_back(vertexFlags);
  MarkChanged();
  return positions.size() - 1;
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.insert(indices.end(), {a, b, c});
  MarkChanged();
}

void Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, std::uint8_t vertexFlags) {
  // The cross product of the diagonals points to the same side as the two triangles below, so the
  // light agrees with the face that culling keeps.
  const Vec3 normal = Normalized(Cross(c - a, d - b));
  const std::uint32_t first = positions.size();
  for (const Vec3 corner : {a, b, c, d}) AddVertex(corner, normal, color, vertexFlags);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
  const std::size_t first = positions.size();
  for (const Vec3 position : other.positions) positions.emplace_back(transform * Vec4(position, 1));
  Join(normals, first, other.normals, positions.size(), kUp);
  Join(colors, first, other.colors, positions.size(), Color32());
  Join(flags, first, other.flags, positions.size(), std::uint8_t{0});
  Join(uvs, first, other.uvs, positions.size(), Vec2(0));

  const glm::mat3 linear(transform);
  // The inverse transpose keeps normals at right angles to their surface even when the axes are
  // scaled unevenly.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  for (std::size_t i = first; i < normals.size(); ++i) normals[i] = Normalized(forNormals * normals[i]);

  // A mirroring transformation has a negative determinant and would turn the triangles inside out.
  // Swapping the last two corners, 0, 2, 1 for 0, 1, 2, turns them back.
  const int second = glm::determinant(linear) < 0 ? 2 : 1;
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    for (const int corner : {0, second, 3 - second}) indices.push_back(first + other.indices[i + corner]);
  }
  MarkChanged();
}

const Bounds& Mesh::GetBounds() const {
  // Empty bounds stand for "not measured yet".
  if (_bounds.IsEmpty()) {
    for (const Vec3 position : positions) _bounds.Include(position);
  }
  return _bounds;
}

void Mesh::MarkChanged() {
  _bounds = {};
  // Copies of a mesh share their buffers, so this gives up only this mesh's hold on them.
  _buffers.reset();
}

gl::MeshBuffers& Mesh::Buffers() const {
  if (!_buffers || !_buffers->IsValid()) _buffers = std::make_shared<gl::MeshBuffers>(*this);
  return *_buffers;
}

}  // namespace engine
