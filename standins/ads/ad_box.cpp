/*
 * Shows a placeholder banner or MREC by rebuilding its overlay from the fields of the AdBox. A
 * refresh removes the old object first, so a box that is hidden or not loaded leaves nothing
 * behind.
 */
#include "standins/ads/ad_box.h"

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "standins/sheet_presenter.h"

namespace standins {
namespace {

/// In the order of `AdPosition`.
constexpr std::array<Anchor, enumCount<AdPosition>> kAnchors{
    Anchor::TopLeft, Anchor::Top,        Anchor::TopRight, Anchor::Left,        Anchor::Center,
    Anchor::Right,   Anchor::BottomLeft, Anchor::Bottom,   Anchor::BottomRight,
};

void Place(SceneObject& frame, const AdPlace& place, float density) {
  auto& rect = frame.Get<RectTransform>();
  // Converts density-independent units to interface units. With a density of 2 and 4 pixels per
  // unit the scale is 0.5, so a corner at (100, 40) lands at (50, -20).
  const float scale = density / UiFrame::OfScreen().PixelsPerUnit();
  frame.SetLocalScale(Vec3(scale));
  if (const Vec2* corner = std::get_if<Vec2>(&place)) {
    rect.Place(Anchor::TopLeft, Vec2(corner->x, -corner->y) * scale, rect.SizeDelta());
  } else {
    rect.Place(kAnchors.at(IndexOf(std::get<AdPosition>(place))), Vec2(0), rect.SizeDelta());
  }
}

}  // namespace

void AdBox::Refresh(bool isLoaded, float density) {
  if (object) object->DestroyNow();
  if (!isLoaded || !isVisible) return;

  object = BuildOverlay(format == AdFormat::Banner ? "ad_banner" : "ad_mrec", fmt::format("Ad{}", format));
  SceneObject& frame = object->Child("Frame");
  Place(frame, place, density);
  frame.Get<Image>().color = background;
  frame.Get<Button>().onClick.Connect(&frame, onClicked);
}

}  // namespace standins
