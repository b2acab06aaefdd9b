#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

#include "engine/render/gl/object.h"

namespace engine::gl {

/// One field of a vertex. Bytes reach the shader as 0..1, or -1..1 when signed.
struct Attribute {
  int components;
  GLenum type;
  std::size_t offset;
};

/// Describes the bound array buffer to the bound vertex array. The attributes take locations in a row.
void SetLayout(std::size_t stride, std::initializer_list<Attribute> attributes, GLuint firstLocation = 0);
/// Binds a buffer and replaces its contents.
void Fill(GLenum target, const Object& buffer, std::span<const std::byte> bytes,
          GLenum usage = GL_STATIC_DRAW);
/// Draws triangles of the bound vertex array, and counts them.
void DrawIndexed(int firstIndex, int indexCount);

/// Vertices that are replaced for every picture. Its draws count toward the frame's statistics.
class StreamBuffer {
 public:
  /// The attributes take locations 0, 1, 2...
  StreamBuffer(std::size_t stride, std::initializer_list<Attribute> attributes);

  /// Takes any contiguous list of vertices.
  template <class List>
  void Upload(const List& vertices) {
    UploadBytes(std::as_bytes(std::span(vertices)));
  }

  /// Three vertices make a triangle.
  void DrawTriangles(int firstVertex, int vertexCount) const;
  /// Four vertices, in order around it, make a quad.
  void DrawQuads(int firstQuad, int quadCount);

 private:
  void UploadBytes(std::span<const std::byte> bytes);
  void IndexQuads(int count);

  Object _vertexArray{Kind::VertexArray};
  Object _vertices{Kind::Buffer};
  Object _quadIndices{Kind::Buffer};
  int _indexedQuads = 0;
};

}  // namespace engine::gl
