/*
 * Turns a mesh into vertex and index buffers under one vertex array. The constructor packs the
 * vertices and sorts the triangles into opaque and then translucent ones, so that either kind, or
 * both, is a single range of indices. The directions for outlines come later and only on request,
 * as a further attribute of the same vertex array.
 */
#include "engine/render/gl/mesh_buffers.h"

#include <array>
#include <map>

#include "engine/render/gl/stream_buffer.h"
#include "engine/render/mesh.h"

namespace engine::gl {
namespace {

constexpr GLuint kUvLocation = 3;
constexpr GLuint kSwellLocation = 4;

// `flags` must stay right behind `normal`, because the two are read as one attribute of four
// bytes.
struct PackedVertex {
  Vec3 position;
  std::array<std::int8_t, 3> normal;
  std::uint8_t flags;
  Color32 color;
};

// Stands in for per-vertex lists that are empty or too short.
template <class T>
T EntryOr(const std::vector<T>& entries, std::size_t index, T blank) {
  return index < entries.size() ? entries[index] : blank;
}

std::vector<PackedVertex> Pack(const Mesh& mesh) {
  // Maps -1..1 to -127..127, so 0.5 becomes 64. Components of a unit normal always fit into the
  // byte.
  const auto byte = [](float value) { return static_cast<std::int8_t>(std::lround(value * 127)); };
  std::vector<PackedVertex> vertices;
  vertices.reserve(mesh.positions.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 normal = EntryOr(mesh.normals, i, kUp);
    vertices.push_back({mesh.positions[i],
                        {byte(normal.x), byte(normal.y), byte(normal.z)},
                        EntryOr(mesh.flags, i, std::uint8_t{0}),
                        EntryOr(mesh.colors, i, Color32())});
  }
  return vertices;
}

// The alpha of the first corner decides for the whole triangle. Called once with true and once
// with false, it takes each full triangle exactly once; one or two indices left over at the end
// are dropped.
void AppendTriangles(std::vector<GLuint>& indices, const Mesh& mesh, bool opaque) {
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const bool isOpaque = EntryOr(mesh.colors, mesh.indices[i], Color32()).a == 255;
    if (isOpaque == opaque) indices.insert(indices.end(), &mesh.indices[i], &mesh.indices[i] + 3);
  }
}

/// For each vertex, the mean normal of all vertices in the same place.
std::vector<Vec3> WeldedNormals(const Mesh& mesh) {
  // Rounding to a thousandth of a unit lets corners meet that differ by a tiny error. Vertices are
  // often doubled at hard edges with different normals, and a shared direction keeps the outline
  // closed there.
  const auto placeOf = [&](std::size_t i) {
    const Vec3 millimetres = glm::round(mesh.positions[i] * 1000.0f);
    return std::array{millimetres.x, millimetres.y, millimetres.z};
  };
  std::map<std::array<float, 3>, Vec3> sums;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    sums.try_emplace(placeOf(i), 0).first->second += EntryOr(mesh.normals, i, kUp);
  }
  std::vector<Vec3> normals;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) normals.push_back(Normalized(sums.at(placeOf(i))));
  return normals;
}

// The vertex array must be bound already, since the layout is recorded in it.
template <class T>
void AddAttribute(std::optional<Object>& buffer, GLuint location, const std::vector<T>& values) {
  Fill(GL_ARRAY_BUFFER, buffer.emplace(Kind::Buffer), std::as_bytes(std::span(values)));
  SetLayout(sizeof(T), {{T::length(), GL_FLOAT, 0}}, location);
}

}  // namespace

MeshBuffers::MeshBuffers(const Mesh& mesh) {
  // Bound ahead of the buffers, because it records both the attribute layout and the index buffer.
  glBindVertexArray(_vertexArray.Id());
  const std::vector<PackedVertex> vertices = Pack(mesh);
  Fill(GL_ARRAY_BUFFER, _vertices, std::as_bytes(std::span(vertices)));
  // The flags ride along as the normal's fourth component.
  SetLayout(sizeof(PackedVertex), {{3, GL_FLOAT, offsetof(PackedVertex, position)},
                                   {4, GL_BYTE, offsetof(PackedVertex, normal)},
                                   {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color)}});
  // An incomplete list is left out, as drawing would read past its end.
  if (mesh.uvs.size() == mesh.positions.size()) AddAttribute(_uvs, kUvLocation, mesh.uvs);

  std::vector<GLuint> indices;
  AppendTriangles(indices, mesh, true);
  // The border between the two kinds, from which `DrawOpaque` and `DrawTranslucent` take their
  // ranges.
  _opaqueIndices = indices.size();
  AppendTriangles(indices, mesh, false);
  _allIndices = indices.size();
  Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::as_bytes(std::span(indices)));
}

void MeshBuffers::PrepareOutline(const Mesh& mesh) {
  // The mesh given here must be the one the buffers were built from, since directions are matched
  // to vertices by index.
  if (_swellDirections) return;
  glBindVertexArray(_vertexArray.Id());
  AddAttribute(_swellDirections, kSwellLocation, WeldedNormals(mesh));
}

void MeshBuffers::Draw(int firstIndex, int endIndex) const {
  glBindVertexArray(_vertexArray.Id());
  DrawIndexed(firstIndex, endIndex - firstIndex);
}

}  // namespace engine::gl
