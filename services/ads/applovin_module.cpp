/*
 * Keeps one view per advertisement format and forwards the manager's calls to it. `Init` has to
 * come first, since it picks the platform's unit ids and learns whether there is a key; without a
 * key no view is made. The first `LoadAd` of a format builds its view, whose constructor starts
 * the load, and later ones ask that view to load again. For a format without a view, hiding and
 * moving do nothing and `ShowAds` runs `notShown`.
 */
#include "services/ads/applovin_module.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "services/ads/ad_manager.h"
#include "services/ads/box_views.h"
#include "services/ads/full_screen_views.h"

namespace services {
namespace {

std::unique_ptr<IAdsView> MakeView(AdsType type, AdManager& manager, const std::string& unitId) {
  switch (type) {
    case AdsType::Banner: return std::make_unique<BannerView>(manager, unitId);
    case AdsType::Interstitial: return std::make_unique<InterstitialView>(manager, unitId);
    case AdsType::Rewarded: return std::make_unique<RewardView>(manager, unitId);
    case AdsType::AppOpen: return std::make_unique<AOAView>(manager, unitId);
    case AdsType::MREC: return std::make_unique<MRECView>(manager, unitId);
  }
  return nullptr;
}

}  // namespace

void ApplovinModule::Init(AdManager& manager, const AdUnitIds& androidUnitIds, const AdUnitIds& iosUnitIds,
                          const std::vector<std::string>& others) {
  _adManger = manager;
  _adsUnitIds = Use<Application>().platform == RuntimePlatform::IPhone ? iosUnitIds : androidUnitIds;
  _hasKey = !others.empty() && !others.front().empty();
  if (!_hasKey) return Log::Error("The ad network has no key: no advertisement will show");

  Use<AdNetwork>().SetKey(others.front());
  Use<AdNetwork>().Initialize({this, &ApplovinModule::OnNetworkReady});
}

void ApplovinModule::OnNetworkReady() {
  if (!_adManger) return;
  if (_adManger->adsConfig.isTestAds) Use<AdNetwork>().ShowDebugger();
  // There is no app-open view yet, so this builds it. The other formats wait for a `LoadAd` from
  // outside this class.
  LoadAd(AdsType::AppOpen);
}

IAdsView* ApplovinModule::GetAdView(AdsType type) const {
  const auto found = _adsViews.find(type);
  return found == _adsViews.end() ? nullptr : found->second.get();
}

void ApplovinModule::AddView(AdsType type) {
  if (!_hasKey || !IsDefined(type)) return;
  // The lookup inserts an empty id for a format that is not in the map, so a missing id and an
  // empty one end in the same error.
  const std::string& unitId = _adsUnitIds[type];
  if (unitId.empty()) return Log::Error("There is no ad unit id for {}: that format will not show", type);
  _adsViews[type] = MakeView(type, *_adManger, unitId);
}

void ApplovinModule::Update() {
  // The banner and the rectangle are left out because their views do not override `CheckLoad`.
  for (const AdsType type : {AdsType::AppOpen, AdsType::Interstitial, AdsType::Rewarded}) {
    if (IAdsView* view = GetAdView(type)) view->CheckLoad();
  }
}

void ApplovinModule::UpdateBannerPosition() {
  // The cast holds because `MakeView` puts nothing but a `BannerView` under this key.
  if (auto* view = static_cast<BannerView*>(GetAdView(AdsType::Banner))) view->UpdatePosition();
}

void ApplovinModule::UpdateMRECPosition() {
  if (auto* view = static_cast<MRECView*>(GetAdView(AdsType::MREC))) view->UpdatePosition();
}

bool ApplovinModule::IsLoaded(AdsType type) const {
  const IAdsView* view = GetAdView(type);
  return view && view->IsAdsLoaded();
}

void ApplovinModule::LoadAd(AdsType type) {
  IAdsView* view = GetAdView(type);
  if (!view) return AddView(type);
  if (view->IsAdsLoaded()) return Log::Info("AdView Has+{}", type);
  view->Load();
  Log::Info("AdView Null: Start Load Asd +{}", type);
}

void ApplovinModule::ShowAds(AdsType type, const AdRequest& request) {
  IAdsView* view = GetAdView(type);
  if (!view) return request.notShown();
  view->Show(request);
}

void ApplovinModule::Hide(AdsType type) {
  if (IAdsView* view = GetAdView(type)) view->Hide();
}

}  // namespace services
