/*
 * Feeds vertices to GL and draws them, counting each draw with the renderer. A `StreamBuffer`
 * records its layout once in its vertex array; after that, an upload swaps the vertices and a draw
 * only binds the array. Quads share one index list, which grows when a draw reaches past its end.
 */
#include "engine/render/gl/stream_buffer.h"

#include <bit>
#include <vector>

#include "engine/core/systems.h"
#include "engine/render/renderer.h"

namespace engine::gl {

void SetLayout(std::size_t stride, std::initializer_list<Attribute> attributes, GLuint firstLocation) {
  for (GLuint location = firstLocation; const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    // Every type but float is normalised, so an unsigned byte of 255 arrives as 1.
    glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                          stride, reinterpret_cast<const void*>(attribute.offset));
  }
}

void Fill(GLenum target, const Object& buffer, std::span<const std::byte> bytes, GLenum usage) {
  glBindBuffer(target, buffer.Id());
  glBufferData(target, bytes.size(), bytes.data(), usage);
}

void DrawIndexed(int firstIndex, int indexCount) {
  // GL takes the start as an offset in bytes: index 6 begins at byte 24.
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
  Use<Renderer>().CountDrawCall(indexCount / 3);
}

StreamBuffer::StreamBuffer(std::size_t stride, std::initializer_list<Attribute> attributes) {
  glBindVertexArray(_vertexArray.Id());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
  SetLayout(stride, attributes);
}

void StreamBuffer::UploadBytes(std::span<const std::byte> bytes) {
  Fill(GL_ARRAY_BUFFER, _vertices, bytes, GL_STREAM_DRAW);
}

void StreamBuffer::DrawTriangles(int firstVertex, int vertexCount) const {
  glBindVertexArray(_vertexArray.Id());
  glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
  Use<Renderer>().CountDrawCall(vertexCount / 3);
}

void StreamBuffer::DrawQuads(int firstQuad, int quadCount) {
  glBindVertexArray(_vertexArray.Id());
  // The vertex array must be bound by now, as it is what remembers the index buffer that
  // `IndexQuads` binds. Rounding up to a power of two keeps rebuilding rare: a draw that ends at
  // quad 5 indexes 8, and the next rebuild comes only beyond 8.
  if (firstQuad + quadCount > _indexedQuads) IndexQuads(std::bit_ceil<unsigned>(firstQuad + quadCount));
  DrawIndexed(firstQuad * 6, quadCount * 6);
}

void StreamBuffer::IndexQuads(int count) {
  std::vector<GLuint> indices;
  for (int quad = 0; quad < count; ++quad) {
    // Two triangles that share the diagonal from corner 0 to 2. Quad 1 becomes 4, 5, 6 and 4, 6,
    // 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
  }
  Fill(GL_ELEMENT_ARRAY_BUFFER, _quadIndices, std::as_bytes(std::span(indices)));
  _indexedQuads = count;
}

}  // namespace engine::gl
