#include "engine/render/flat/flat_batch.h"

#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/stream_buffer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

FlatBatch::Corners CornersOf(const Rect& rect) {
  return {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
}

void ApplyClip(const std::optional<Rect>& clip) {
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  const glm::ivec2 corner(glm::round(clip->min));
  const glm::ivec2 size(glm::max(glm::round(clip->max) - Vec2(corner), 0.0f));
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

struct FlatBatch::Gpu {
  gl::ShaderProgram plain{"flat"};
  gl::ShaderProgram textured{"flat", {"TEXTURED"}};
  gl::StreamBuffer buffer{sizeof(Vertex),
                          {{3, GL_FLOAT, offsetof(Vertex, position)},
                           {2, GL_FLOAT, offsetof(Vertex, uv)},
                           {2, GL_FLOAT, offsetof(Vertex, ramp)},
                           {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}};
};

FlatBatch::FlatBatch() = default;
FlatBatch::~FlatBatch() = default;

void FlatBatch::AddRect(const FlatPlane& plane, const Rect& rect, const TextureRegion& region, Color color,
                        Ramp ramp) {
  AddQuad(plane, CornersOf(rect), region.texture, CornersOf(region.uv), color, ramp);
}

void FlatBatch::AddQuad(const FlatPlane& plane, const Corners& corners, const Texture* texture,
                        const Corners& uvs, Color color, Ramp ramp) {
  const Color32 premultiplied = color.WithAlpha(1) * Clamp01(color.a);
  if (premultiplied.a == 0) return;
  if (_runs.empty() || _runs.back().texture != texture || _runs.back().clip != _clip)
    _runs.push_back({texture, _clip});
  ++_runs.back().quadCount;
  for (std::size_t i = 0; i < corners.size(); ++i)
    _vertices.push_back({plane.At(corners[i]), uvs[i], ramp, premultiplied});
}

void FlatBatch::Flush(const Mat4& toClipSpace) {
  _clip.reset();
  if (_runs.empty()) return;
  if (!_gpu) _gpu = std::make_unique<Gpu>();
  _gpu->buffer.Upload(_vertices);
  for (const gl::ShaderProgram* program : {&_gpu->plain, &_gpu->textured}) {
    program->Bind();
    program->Set("toClipSpace", toClipSpace);
  }
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  int firstQuad = 0;
  for (const Run& run : _runs) {
    (run.texture ? _gpu->textured : _gpu->plain).Bind();
    if (run.texture) run.texture->Bind();
    ApplyClip(run.clip);
    _gpu->buffer.DrawQuads(firstQuad, run.quadCount);
    firstQuad += run.quadCount;
  }
  ApplyClip(std::nullopt);
  _vertices.clear();
  _runs.clear();
}

}  // namespace engine
