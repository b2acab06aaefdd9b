/*
 * Draws a band through a list of points. Ribbon() turns them into world-space cross-sections, and
 * both the bounds and Submit build these afresh from the public fields, so a changed point or
 * width shows at the next call. The chevron material is a repeating, painted texture that scrolls
 * along the band.
 */
#include "engine/effects/line_renderer.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kChevronsPerSecond = 2.5f;

/// A white arrowhead with a dark edge, pointing along x.
Bitmap PaintChevron() {
  constexpr int kSize = 64;
  Bitmap chevron(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Vec2 point = (Vec2(x, y) + 0.5f) / static_cast<float>(kSize);
      const float offAxis = std::abs(point.y - 0.5f);
      // The middle of the stroke lies at x = 0.71 - 0.9 * offAxis, so its front edge is at 0.98 on
      // the centre line and falls back toward the sides. The factor 0.75 turns a distance along x
      // into roughly the distance square to the slanted edge.
      const float depthInside =
          std::min((0.27f - std::abs(point.x - 0.71f + offAxis * 0.9f)) * 0.75f, 0.47f - offAxis);
      // The clear part is white too, or the reduced copies would turn muddy.
      const float shade = Lerp(0.55f, 1.0f, (std::abs(depthInside - 0.01f) - 0.03f) * kSize);
      chevron.At(x, y) = Color{shade, shade, shade, Clamp01(depthInside * kSize / 2)};
    }
  }
  return chevron;
}

}  // namespace

std::vector<RibbonPoint> LineRenderer::Ribbon() const {
  std::vector<RibbonPoint> ribbon;
  for (const Vec3 point : points) {
    const Vec3 position = usesWorldSpace ? point : Object().WorldPose().TransformPoint(point);
    // The lift is added after the transform, so it points along world up however the object is
    // tilted.
    ribbon.push_back({position + kUp * lift, width, color});
  }
  return ribbon;
}

Bounds LineRenderer::LocalBounds() const { return IntoObjectSpace(WorldBounds()); }

Bounds LineRenderer::WorldBounds() const { return RibbonBounds(Ribbon()); }

void LineRenderer::Submit(DrawList& list, Detail) { AddRibbon(list, Ribbon(), isFlat, MaterialToDraw()); }

std::shared_ptr<Material> MakeChevronMaterial(Color color) {
  const auto texture = Texture::Painted(PaintChevron, TextureWrap::Repeat);
  texture->hasMipmaps = true;
  auto material = Material::Make(Shading::Unlit, color);
  material->SetTexture(Material::kBaseMap, texture);
  material->scroll = {kChevronsPerSecond, 0};
  return material;
}

}  // namespace engine
