#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/flat/texture_region.h"

namespace engine {

/// Where flat shapes lie: on the screen, or somewhere in the world.
struct FlatPlane {
  Vec3 origin{0};
  Vec3 xAxis = kRight;
  Vec3 yAxis = kUp;

  Vec3 At(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
};

/// Turns a texel into `texel * scale + bias`, held to 0..1. It cuts a sharp edge out of a distance field, and
/// by default leaves a picture as it is, so that glyphs and sprites share one shader.
struct Ramp {
  float scale = 1;
  float bias = 0;
};

/// Gathers the unlit quads of the canvas or of the world's labels, and draws them in few calls, later ones
/// over earlier ones. Textures are premultiplied by alpha; without one a quad is plain.
class FlatBatch {
 public:
  using Corners = std::array<Vec2, 4>;

  FlatBatch();
  ~FlatBatch();

  /// In pixels, for all that is added until the next flush.
  void SetClip(const Rect& clip) { _clip = clip; }
  void AddRect(const FlatPlane& plane, const Rect& rect, const TextureRegion& region, Color color,
               Ramp ramp = {});
  void AddQuad(const FlatPlane& plane, const Corners& corners, const Texture* texture, const Corners& uvs,
               Color color, Ramp ramp = {});

  /// For a batch that lies flat on the screen: gives each quad a z in -1..1, the later the higher, and moves
  /// those that hide all behind them to `solids`, last first. The depth test then keeps the order.
  void MoveSolidsTo(FlatBatch& solids);

  /// Draws and forgets what was added.
  void Flush(const Mat4& toClipSpace);

 private:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Ramp ramp;
    Color32 color;
  };
  /// What the quads of one draw call have in common.
  struct State {
    const Texture* texture;
    std::optional<Rect> clip;

    bool operator==(const State&) const = default;
  };
  struct Run {
    State state;
    int quadCount = 0;
  };
  /// Quads of one run that hang together on the screen, such as a word or a frame.
  struct Patch {
    Run run;
    std::size_t firstVertex;
    Rect area;
    std::size_t call = 0;
  };
  struct Gpu;

  void Append(const State& state, std::span<const Vertex> quad);
  std::vector<Patch> Patches(const Mat4& toClipSpace) const;
  void MergeRuns(const Mat4& toClipSpace);

  std::vector<Vertex> _vertices;
  std::vector<Run> _runs;
  std::optional<Rect> _clip;
  std::unique_ptr<Gpu> _gpu;
};

}  // namespace engine
