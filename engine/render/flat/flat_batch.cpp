/*
 * Collects quads as vertices plus runs of equal state, and draws them with as few state changes as
 * it can. `AddRect` and `AddQuad` feed `Append`, which only lengthens or starts a run. `Flush`
 * then cuts the runs into patches, regroups these into draw calls, uploads the vertices in that
 * order and empties the batch. Throughout, the quad counts of the runs, taken in order, must add
 * up to the vertices, since positions in the vertex list are found by counting.
 */
#include "engine/render/flat/flat_batch.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/stream_buffer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr std::size_t kCorners = FlatBatch::Corners().size();

FlatBatch::Corners CornersOf(const Rect& rect) {
  return {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
}

/// The part of the view that some vertices span; all of it, if one of them is behind the eye.
Rect AreaOf(const auto& vertices, const Mat4& toClipSpace) {
  Bounds area;
  for (const auto& vertex : vertices) {
    const Vec4 point = toClipSpace * Vec4(vertex.position, 1);
    if (point.w <= 0) return {Vec2(-1), Vec2(1)};
    area.Include(Vec3(point) / point.w);
  }
  return {Vec2(area.min), Vec2(area.max)};
}

// Rectangles that merely share an edge count as touching, which errs toward keeping the order.
bool Touch(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

void ApplyClip(const std::optional<Rect>& clip) {
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  const glm::ivec2 corner(glm::round(clip->min));
  // A clip whose max lies below its min gives a size of 0, which hides everything; `glScissor`
  // rejects negative sizes.
  const glm::ivec2 size(glm::max(glm::round(clip->max) - Vec2(corner), 0.0f));
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

// Made at the first flush that has something to draw, because GL objects need a window and a batch
// may exist before one.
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
  // Alpha is set to 1 before the product, or it would be multiplied in twice. White at alpha 0.5
  // becomes 0.5 in all four channels.
  const Color32 premultiplied = color.WithAlpha(1) * Clamp01(color.a);
  if (premultiplied.a == 0) return;
  std::array<Vertex, kCorners> quad;
  for (std::size_t i = 0; i < kCorners; ++i) quad[i] = {plane.At(corners[i]), uvs[i], ramp, premultiplied};
  Append({texture, _clip}, quad);
}

void FlatBatch::Append(const State& state, std::span<const Vertex> quad) {
  if (_runs.empty() || _runs.back().state != state) _runs.push_back({state});
  ++_runs.back().quadCount;
  _vertices.insert(_vertices.end(), quad.begin(), quad.end());
}

void FlatBatch::MoveSolidsTo(FlatBatch& solids) {
  std::vector<Vertex> vertices = std::exchange(_vertices, {});
  _vertices.reserve(vertices.size());
  std::vector<std::pair<State, std::span<const Vertex>>> moved;
  std::size_t first = 0;
  for (const auto& [state, quadCount] : std::exchange(_runs, {})) {
    for (int i = 0; i < quadCount; ++i, first += kCorners) {
      const std::span quad = std::span(vertices).subspan(first, kCorners);
      // Puts each quad at the middle of its own slice of -1..1. With three quads, or 12 vertices,
      // `first` is 0, 4 and 8, and z is about -0.67, 0 and 0.67.
      for (Vertex& vertex : quad) vertex.position.z = (2.0f * first + kCorners) / vertices.size() - 1;
      // One corner is enough to ask, since `AddQuad` gives all four the same colour.
      if (!state.texture && quad.front().color.a == 255) {
        moved.emplace_back(state, quad);
      } else {
        Append(state, quad);
      }
    }
  }
  // The spans point into the local `vertices`, so they must be appended before this method
  // returns. Front quads go first, which lets the depth test drop what they hide.
  for (const auto& [state, quad] : moved | std::views::reverse) solids.Append(state, quad);
}

std::vector<FlatBatch::Patch> FlatBatch::Patches(const Mat4& toClipSpace) const {
  std::vector<Patch> patches;
  std::size_t vertex = 0;
  for (const Run& run : _runs) {
    for (int quad = 0; quad < run.quadCount; ++quad, vertex += kCorners) {
      const Rect area = AreaOf(std::span(_vertices).subspan(vertex, kCorners), toClipSpace);
      // A run's first quad starts a patch whatever it touches, so a patch never mixes states, and
      // `patches.back()` exists by the time it is compared.
      if (quad == 0 || !Touch(patches.back().area, area)) patches.push_back({{run.state}, vertex, area});
      Patch& patch = patches.back();
      ++patch.run.quadCount;
      patch.area = {glm::min(patch.area.min, area.min), glm::max(patch.area.max, area.max)};
    }
  }
  return patches;
}

/// Each patch joins the first call in its state that is not ahead of anything it covers, so the picture stays
/// the same. A grid of cells then takes a few calls, not a few for each cell: the software rasteriser keeps
/// some 30 KB for every change of state until the frame is done.
void FlatBatch::MergeRuns(const Mat4& toClipSpace) {
  std::vector<Patch> patches = Patches(toClipSpace);
  _runs.clear();
  // A patch starts at the latest call among the earlier patches it touches, then moves on to the
  // first call in its own state. Take two separate cells, each a frame with text on it: the first
  // frame gets call 0 and its text call 1. The second frame touches nothing and joins call 0, and
  // its text joins call 1, so two calls do for four runs.
  for (Patch& patch : patches) {
    for (const Patch& earlier : std::span(patches.data(), &patch)) {
      if (earlier.call > patch.call && Touch(earlier.area, patch.area)) patch.call = earlier.call;
    }
    while (patch.call < _runs.size() && _runs[patch.call].state != patch.run.state) ++patch.call;
    if (patch.call == _runs.size()) _runs.push_back({patch.run.state});
    _runs[patch.call].quadCount += patch.run.quadCount;
  }

  // The sort must be stable, because patches that overlap within one call rely on keeping the
  // order in which they were added.
  std::ranges::stable_sort(patches, {}, &Patch::call);
  std::vector<Vertex> sorted;
  sorted.reserve(_vertices.size());
  for (const Patch& patch : patches) {
    const auto first = _vertices.begin() + patch.firstVertex;
    sorted.insert(sorted.end(), first, first + patch.run.quadCount * kCorners);
  }
  _vertices = std::move(sorted);
}

void FlatBatch::Flush(const Mat4& toClipSpace) {
  // The clip goes before the early return, so that an empty batch does not carry it into the next
  // round.
  _clip.reset();
  if (_runs.empty()) return;
  if (!_gpu) _gpu = std::make_unique<Gpu>();
  MergeRuns(toClipSpace);
  _gpu->buffer.Upload(_vertices);
  // Uniforms belong to a program, so both need the matrix.
  for (const gl::ShaderProgram* program : {&_gpu->plain, &_gpu->textured}) {
    program->Bind();
    program->Set("toClipSpace", toClipSpace);
  }
  // The source factor is one because colours already hold their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  int firstQuad = 0;
  for (const auto& [state, quadCount] : _runs) {
    (state.texture ? _gpu->textured : _gpu->plain).Bind();
    if (state.texture) state.texture->Bind();
    ApplyClip(state.clip);
    _gpu->buffer.DrawQuads(firstQuad, quadCount);
    firstQuad += quadCount;
  }
  // Otherwise the last clip would also cut whatever is drawn next.
  ApplyClip(std::nullopt);
  _vertices.clear();
  _runs.clear();
}

}  // namespace engine
