#include "engine/text/world_text.h"

#include "engine/core/systems.h"
#include "engine/render/flat/flat_batch.h"
#include "engine/render/render_world.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Nearer than this a label keeps its size on the picture.
constexpr float kFullSizeDepth = 10;
/// Between these depths a label that is about to pass the camera fades away.
constexpr float kGoneDepth = 3;
constexpr float kClearDepth = 4.5f;
/// The last part of its range, over which it fades.
constexpr float kFadeShare = 0.2f;
/// Glyphs of fewer pixels cannot be read, and are not worth their triangles.
constexpr float kSmallestPixels = 4;
/// An icon's side, and its distance from the text, in font sizes.
constexpr float kIconSide = 1.5f;
constexpr float kIconGap = 0.2f;

}  // namespace

/// Draws the live labels, the farthest first.
class WorldLabels {
 public:
  WorldLabels() {
    Use<RenderWorld>().worldPasses.push_back([this](const View& view) { Draw(view); });
  }

  void Add(WorldText& label) {
    label._listIndex = _labels.size();
    _labels.push_back(&label);
  }

  void Remove(const WorldText& label) {
    _labels[label._listIndex] = _labels.back();
    _labels.back()->_listIndex = label._listIndex;
    _labels.pop_back();
  }

 private:
  struct Sighting {
    WorldText* label;
    float depth;
    float alpha;
  };

  static Sighting Sight(WorldText& label, const View& view) {
    const Vec3 position = label.Object().Position();
    const float depth = view.DepthOf(position);
    const float far = (label.range - Distance(position, view.position)) / (label.range * kFadeShare);
    const float near = label.facesCamera ? (depth - kGoneDepth) / (kClearDepth - kGoneDepth) : 1;
    return {&label, std::max(depth, kGoneDepth), Clamp01(std::min(far, near))};
  }

  void Draw(const View& view) {
    std::vector<Sighting> sightings;
    for (WorldText* label : _labels) {
      if (label->text.empty() && !label->icon) continue;
      if (!view.cullingMask.Contains(label->Object().Layer())) continue;
      if (const Sighting sighting = Sight(*label, view); sighting.alpha > 0) sightings.push_back(sighting);
    }
    std::ranges::stable_sort(sightings, std::greater(), &Sighting::depth);
    for (const Sighting& sighting : sightings) Paint(sighting, view);
    _batch.Flush(view.viewProjection);
  }

  void Paint(const Sighting& sighting, const View& view) {
    WorldText& label = *sighting.label;
    const SceneObject& object = label.Object();
    float scale = std::abs(object.WorldPose().scale.y);
    FlatPlane plane{object.Position(), object.Right() * scale, object.Up() * scale};
    if (label.facesCamera) {
      scale *= std::min(sighting.depth / kFullSizeDepth, 1.0f);
      plane = {plane.origin, view.right * scale, view.up * scale};
    } else if (Dot(object.Forward(), plane.origin - view.position) <= 0) {
      return;
    }
    const float pixelsPerUnit = view.PixelsPerUnit(sighting.depth) * scale;
    if (pixelsPerUnit * label.style.size < kSmallestPixels) return;

    plane.origin = plane.At(label.offset);
    label._block.Set(label.text, label.style, {});
    const Rect& extent = label._block.Extent();
    const float iconSide = label.icon ? kIconSide * label.style.size : 0;
    if (!view.Sees(plane.At(extent.Center()), (Length(extent.Size()) + iconSide) * scale * 0.5f)) return;
    const float alpha = label.color.a * sighting.alpha;
    if (label.icon) PaintIcon(label, iconSide, alpha, plane);
    label._block.Draw(_batch, plane, pixelsPerUnit, label.color.WithAlpha(alpha));
  }

  /// Moves the plane aside, so that icon and text together are aligned as the text alone would be.
  void PaintIcon(const WorldText& label, float side, float alpha, FlatPlane& plane) {
    const float room = side + (label.text.empty() ? 0 : kIconGap * label.style.size);
    plane.origin = plane.At({room * (1 - FractionOf(label.style.align).x), 0});
    const Rect& extent = label._block.Extent();
    const Vec2 corner{extent.min.x - room, extent.Center().y - side / 2};
    _batch.AddRect(plane, {corner, corner + side}, label.icon(), kWhite.WithAlpha(alpha));
  }

  // Each takes itself off when it is disabled.
  std::vector<WorldText*> _labels;
  FlatBatch _batch;
};

void WorldText::OnEnable() { Use<WorldLabels>().Add(*this); }

void WorldText::OnDisable() { Use<WorldLabels>().Remove(*this); }

}  // namespace engine
