/*
 * Chooses what one view shows. `Collect` puts each registered drawable through tests of layer,
 * bounds, distance, frustum and size, then opens a draw group for each that passes and lets it
 * submit itself at a detail that suits its size. Blob shadows are gathered on the way and added at
 * the end as one group. The lists hold plain pointers, so whatever is registered must take itself
 * off before it dies.
 */
#include "engine/render/render_world.h"

#include "engine/render/drawable.h"
#include "engine/render/outline.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Shares of the picture's height.
constexpr float kFullDetailSpan = 1.0f / 6;
constexpr float kReducedDetailSpan = 1.0f / 16;
constexpr float kSmallestSpan = 1.0f / 300;

constexpr Color kShadowColor{0.07f, 0.13f, 0.27f, 0.38f};
/// The blob's soft edge reaches this far beyond the radius that it stands for.
constexpr float kShadowSpread = 1.3f;
/// A shadow shrinks and fades to nothing as its caster rises to this height.
constexpr float kShadowlessHeight = 9;
constexpr float kShadowDistance = 80;
/// The search for the ground starts this far up, since feet may be a little under it.
constexpr float kGroundSearchLift = 0.6f;

Bitmap PaintBlob() {
  constexpr int kSize = 32;
  Bitmap blob(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Pixels 0 to 31 map to -1 to 1, so the corners lie at about 1.41 and stay fully clear.
      const float radius = Length(Vec2(x, y) / (kSize - 1.0f) * 2.0f - 1.0f);
      blob.At(x, y) = kWhite.WithAlpha(1 - glm::smoothstep(0.4f, 1.0f, radius));
    }
  }
  return blob;
}

Detail DetailFor(float span) {
  return span > kFullDetailSpan ? Detail::Full : span > kReducedDetailSpan ? Detail::Reduced : Detail::Least;
}

}  // namespace

RenderWorld::RenderWorld() { _shadowMaterial.SetTexture(Material::kBaseMap, Texture::Painted(PaintBlob)); }

void RenderWorld::Collect(DrawList& list) const {
  const View& view = list.GetView();
  std::vector<Quad> shadows;
  for (Drawable* drawable : _drawables) {
    const SceneObject& object = drawable->Object();
    if (!view.cullingMask.Contains(object.Layer())) continue;
    const Bounds bounds = drawable->WorldBounds();
    if (bounds.IsEmpty()) continue;
    // Clamping the eye into the box gives the box's nearest point, so the gap is 0 for an eye
    // inside it.
    const float gap = Distance(view.position, glm::clamp(view.position, bounds.min, bounds.max));
    if (gap < drawable->clearance || gap > drawable->drawDistance || !view.Sees(bounds)) continue;
    const float distance = Distance(view.position, bounds.Center());
    // The box's diagonal as a share of the picture's height: 2 units at 100 pixels each, on a
    // picture 1000 high, give 0.2 and so full detail.
    const float span = Length(bounds.Size()) * view.PixelsPerUnit(std::max(distance, 0.01f)) / view.size.y;
    if (span < kSmallestSpan) continue;

    list.BeginGroup({distance, object.Position().y, OutlineOf(*drawable)});
    drawable->Submit(list, DetailFor(span));
    if (const std::optional<Quad> shadow = ShadowOf(*drawable, view)) shadows.push_back(*shadow);
  }
  // Shadows lie under everything else that is translucent.
  list.BeginGroup({.distance = std::numeric_limits<float>::infinity()});
  for (const Quad& shadow : shadows) list.AddQuad(shadow, _shadowMaterial);
}

std::optional<Color> RenderWorld::OutlineOf(const Drawable& drawable) const {
  // Where outlined objects are nested, the outline that was enabled first wins, not the nearest
  // one.
  for (const Outline* outline : _outlines) {
    if (drawable.Object().IsWithin(outline->Object())) return outline->color;
  }
  return std::nullopt;
}

std::optional<Quad> RenderWorld::ShadowOf(const Drawable& drawable, const View& view) const {
  if (!drawable.castsShadow || drawable.shadowRadius <= 0) return std::nullopt;
  const Pose& pose = drawable.Object().WorldPose();
  const float nearness = 1 - Distance(view.position, pose.position) / kShadowDistance;
  if (nearness <= 0) return std::nullopt;

  // A height set on the drawable comes first, then `findGround`, and without either the object's
  // own height. A search that finds nothing means no shadow.
  std::optional<GroundPoint> ground = GroundPoint{drawable.groundHeight.value_or(pose.position.y)};
  if (!drawable.groundHeight && findGround) ground = findGround(pose.position + kUp * kGroundSearchLift);
  if (!ground) return std::nullopt;
  // At 4.5 above the ground this is 0.5, which gives 0.7 of the radius and half the alpha.
  const float contact = Clamp01(1 - (pose.position.y - ground->height) / kShadowlessHeight);
  const float radius = drawable.shadowRadius * pose.scale.x * kShadowSpread * Lerp(0.4f, 1.0f, contact);
  const Quat slope = FromToRotation(kUp, ground->normal);
  return MakeQuad({pose.position.x, ground->height, pose.position.z}, slope * kRight * radius,
                  slope * kForward * radius,
                  kShadowColor.WithAlpha(kShadowColor.a * contact * Clamp01(nearness * 4)));
}

void RenderWorld::Add(Drawable& drawable) {
  drawable._worldIndex = _drawables.size();
  _drawables.push_back(&drawable);
}

void RenderWorld::Remove(Drawable& drawable) {
  // The last drawable fills the gap, so removal takes constant time but does not keep the list's
  // order.
  _drawables.back()->_worldIndex = drawable._worldIndex;
  _drawables[drawable._worldIndex] = _drawables.back();
  _drawables.pop_back();
}

}  // namespace engine
