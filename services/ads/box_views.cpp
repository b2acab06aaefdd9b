/*
 * Places the banner and the rectangle as boxes that the network draws. Loading creates the box,
 * and showing and hiding then switch its visibility. The banner takes one of the network's named
 * positions, while the rectangle may also take a halfway spot, whose corner is computed from the
 * table below. Both constructors call `Load`, which creates nothing while the format is switched
 * off.
 */
#include "services/ads/box_views.h"

#include <array>

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "services/tracking/tracking_manager.h"

namespace services {
namespace {

/// Along each axis, a box's point at the fraction `pivot` of its size lies at the fraction `anchor` of the
/// screen's.
struct MrecSpot {
  // Both run from 0 at the left or top to 1 at the right or bottom.
  Vec2 anchor;
  Vec2 pivot;
  // Empty for the four halfway spots, which reach the network as coordinates instead.
  std::optional<AdPosition> preset;
};

// Anchor and pivot are equal here so that the box stays inside the screen's edge: at 1, its right
// or bottom side meets the screen's.
constexpr MrecSpot Preset(AdPosition preset, float x, float y) { return {{x, y}, {x, y}, preset}; }
constexpr MrecSpot CentredOn(float x, float y) { return {{x, y}, {0.5f, 0.5f}, std::nullopt}; }

/// In the order of `MRECPos`.
constexpr std::array<MrecSpot, enumCount<MRECPos>> kMrecSpots{
    Preset(AdPosition::TopCenter, 0.5f, 0),
    Preset(AdPosition::BottomCenter, 0.5f, 1),
    Preset(AdPosition::CenterLeft, 0, 0.5f),
    Preset(AdPosition::CenterRight, 1, 0.5f),
    Preset(AdPosition::Centered, 0.5f, 0.5f),
    CentredOn(0.5f, 0.25f),
    CentredOn(0.5f, 0.75f),
    CentredOn(0.25f, 0.5f),
    CentredOn(0.75f, 0.5f),
    Preset(AdPosition::TopLeft, 0, 0),
    Preset(AdPosition::TopRight, 1, 0),
    Preset(AdPosition::BottomLeft, 0, 1),
    Preset(AdPosition::BottomRight, 1, 1),
};

}  // namespace

Vec2 ExtensionApplovinModule::GetPositionBannerExtra(MRECPos mrecPos, Vec2 size) {
  if (!IsDefined(mrecPos)) return Vec2(0);
  const MrecSpot& spot = kMrecSpots[IndexOf(mrecPos)];
  const float density = Use<AdNetwork>().ScreenDensity();
  // The screen is in pixels and the size is not, so the size is scaled up first and the result
  // back down. On a 1080 by 1920 screen of density 3, a 300 by 250 box at `TopCenterCenter` gets x
  // = (540 - 450) / 3 = 30 and y = (480 - 375) / 3 = 35.
  return (Use<Screen>().Size() * spot.anchor - size * density * spot.pivot) / density;
}

BannerView::BannerView(AdManager& manager, std::string id)
    : AdUnitView(manager, {AdsType::Banner, std::move(id)}) {
  Load();
}

void BannerView::Subscribe() {
  // `Load` may run again, and each impression would then be reported twice.
  if (std::exchange(_isSubscribed, true)) return;
  Events().loaded.Connect(this, [this] {
    _isLoaded = true;
    Log::Info("Banner Loaded");
    TrackingManager::TrackEvent("AdsBanner_LoadDone");
  });
  Events().loadFailed.Connect(this, [] {
    Log::Info("Banner Load Failed");
    TrackingManager::TrackEvent("AdsBanner_LoadFailed");
  });
  TrackOn(Events().clicked, "AdsBanner_Click");
  SubscribeRevenue();
}

void BannerView::Load() {
  if (!Config().shouldShowBanner) return;
  // Comes before the box is created, so that an early answer is not missed.
  Subscribe();
  auto& network = Use<AdNetwork>();
  network.CreateBox(Unit(), Config().bannerPosition);
  network.SetBoxParameter(Unit(), "adaptive_banner", Config().isAdaptiveBanner ? "true" : "false");
  network.SetBoxBackground(Unit(), Config().bannerBackgroundColor);
  TrackingManager::TrackEvent("AdsBanner_CallLoad");
}

void BannerView::Show(const AdRequest& /*request*/) { Use<AdNetwork>().SetBoxVisible(Unit(), true); }

void BannerView::Hide() { Use<AdNetwork>().SetBoxVisible(Unit(), false); }

void BannerView::UpdatePosition() { Use<AdNetwork>().MoveBox(Unit(), Config().bannerPosition); }

MRECView::MRECView(AdManager& manager, std::string id) : AdUnitView(manager, {AdsType::MREC, std::move(id)}) {
  // Connected in the constructor, which runs once, so a repeated `Load` needs no guard like the
  // banner's.
  Events().loaded.Connect(this, [] { Log::Info("Load MREC Success"); });
  SubscribeRevenue();
  Load();
}

std::optional<AdPlace> MRECView::Place() const {
  const MRECPos position = Config().mrecPosition;
  if (!IsDefined(position)) return std::nullopt;
  if (const auto preset = kMrecSpots[IndexOf(position)].preset) return *preset;
  return ExtensionApplovinModule::GetPositionBannerExtra(position, kMrecSize);
}

void MRECView::Load() {
  if (!Config().shouldShowMREC) return;
  Log::Info("Load_MREC");
  if (const auto place = Place()) Use<AdNetwork>().CreateBox(Unit(), *place);
  TrackingManager::TrackEvent("AdsMREC_CallLoad");
}

void MRECView::Show(const AdRequest& request) {
  if (!Config().shouldShowMREC) return;
  Log::Info("Show_MREC");
  Use<AdNetwork>().SetBoxVisible(Unit(), true);
  TrackingManager::TrackEvent("AdsMREC_CallShow", "placement", request.placement);
}

void MRECView::Hide() {
  if (Config().shouldShowMREC) Use<AdNetwork>().SetBoxVisible(Unit(), false);
}

void MRECView::UpdatePosition() {
  if (const auto place = Place()) Use<AdNetwork>().MoveBox(Unit(), *place);
}

}  // namespace services
