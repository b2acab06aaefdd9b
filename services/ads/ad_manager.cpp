/*
 * Decides whether an advertisement may be shown now and passes accepted requests to the network
 * module. Show is the main path: IsRefused checks the fake flags, a running advertisement and the
 * capping, then HandToModule delivers the request. ShowInterNow and ShowAdsOpenFirt go around some
 * or all of these checks. Showing does not itself set isShowingAds or the last-show times; they
 * change through the public methods that report them. Without a module, requests end in notShown
 * and loading does nothing.
 */
#include "services/ads/ad_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "services/ads/applovin_module.h"
#include "services/tracking/tracking_manager.h"

namespace services {
namespace {

// In seconds, 86400. An interval up to this length counts as already passed at the start.
constexpr double kDay = 24 * 60 * 60;

// The limit itself counts as passed: with 30 seconds since 100, this is false at 129 and true at
// 130.
bool HasPassed(float seconds, double since) { return Time::WallNow() - since >= seconds; }

}  // namespace

std::unique_ptr<IAdsModule> AdManager::CreateAdModule(AdsModuleType type) {
  if (type == AdsModuleType::ApplovinMax) return std::make_unique<ApplovinModule>();
  Log::Error("There is no ad module of type {}: no advertisement will show", type);
  // The manager works on without a module, so every use of _adsModule has to test for null.
  return nullptr;
}

void AdManager::Init() {
  _adsModule = CreateAdModule(adsNetworkConfig.adsModule);
  if (_adsModule) _adsModule->Init(*this, AndroidUnitId, IOSUnitId, adsNetworkConfig.extras);
  _lastTimeCheck = Time::WallNow();
  // Far enough back that nothing is capped at the start.
  _lastTimeShowInter = _lastTimeShowReward = _lastTimeShowOpen = _lastTimeCheck - kDay;
}

void AdManager::OnUpdate() {
  if (!_adsModule || !HasPassed(adsConfig.checkLoadAdsInterval, _lastTimeCheck)) return;
  _adsModule->Update();
  _lastTimeCheck = Time::WallNow();
}

void AdManager::OnPause(bool isPaused) {
  // Runs on the return to the game. If an interstitial or a video is still marked as showing,
  // isShowingAds makes this request fail.
  if (!isPaused) Show(AdsType::AppOpen, {}, "");
}

void AdManager::Show(AdsType adsType, Callback<> callback, std::string placement, Callback<> notShown) {
  // Comes before the refusal check, so a faked video pays even while another advertisement is
  // showing.
  if (adsType == AdsType::Rewarded && isFakeReward) return callback();
  if (IsRefused(adsType)) return notShown();
  if (adsType == AdsType::Rewarded && !IsLoaded(adsType)) adsType = AdsType::Interstitial;
  HandToModule(adsType, {std::move(callback), std::move(placement), std::move(notShown)});
}

bool AdManager::IsRefused(AdsType adsType) const {
  switch (adsType) {
    case AdsType::Banner: return isFakeBanner;
    case AdsType::Interstitial: return isFakeInter || isShowingAds || !CheckTimeShowInter();
    // A second tap would otherwise get an interstitial on top of the video, and be paid again.
    case AdsType::Rewarded: return isShowingAds;
    case AdsType::AppOpen: return isFakeOpenApp || isShowingAds || !adsConfig.shouldShowAppOpen;
    case AdsType::MREC: return false;
  }
  // Reached only by a value outside the listed formats, which is refused.
  return true;
}

void AdManager::HandToModule(AdsType adsType, const AdRequest& request) {
  // The requester gets an answer even when there is no module.
  if (!_adsModule) return request.notShown();
  _adsModule->ShowAds(adsType, request);
}

void AdManager::ShowRewardedVideo(Callback<> complete, Callback<> /*skip*/, std::string placement) {
  Show(AdsType::Rewarded, std::move(complete), std::move(placement));
}

void AdManager::ShowInterstitialAds(std::string placement) {
  Show(AdsType::Interstitial, {}, std::move(placement));
}

void AdManager::ShowInterNow(std::string placement) {
  // A running advertisement is the one thing that still stops this.
  if (!isShowingAds) HandToModule(AdsType::Interstitial, {.placement = std::move(placement)});
}

// Skips IsRefused altogether, so isFakeOpenApp, isShowingAds and shouldShowAppOpen have no say
// here.
void AdManager::ShowAdsOpenFirt() { HandToModule(AdsType::AppOpen, {}); }

void AdManager::Hide(AdsType adsType) {
  if (_adsModule) _adsModule->Hide(adsType);
}

void AdManager::InitAdsInGame(bool hasShowBanner) {
  LoadAd(AdsType::Banner);
  LoadAd(AdsType::Interstitial);
  LoadAd(AdsType::Rewarded);
  if (adsConfig.shouldShowMREC) LoadAd(AdsType::MREC);
  // The banner is requested only after its loading has been started above.
  if (hasShowBanner) Show(AdsType::Banner, {}, "");
}

void AdManager::LoadAd(AdsType adsType) {
  if (_adsModule) _adsModule->LoadAd(adsType);
}

bool AdManager::IsLoaded(AdsType adsType) const { return _adsModule && _adsModule->IsLoaded(adsType); }

void AdManager::OnFake(bool fakeBanner, bool fakeInter, bool fakeOpenApp, bool fakeReward) {
  isFakeBanner = fakeBanner;
  isFakeInter = fakeInter;
  isFakeOpenApp = fakeOpenApp;
  isFakeReward = fakeReward;
  // This works one way: clearing the flag later does not bring the banner back by itself.
  if (fakeBanner) Hide(AdsType::Banner);
}

void AdManager::UpdatePositionBanner(AdPosition position) {
  // The call below passes no position, so the new one is stored first. Without a module it is
  // still kept in the configuration.
  adsConfig.bannerPosition = position;
  if (_adsModule) _adsModule->UpdateBannerPosition();
}

void AdManager::UpdatePositionMREC(MRECPos position) {
  adsConfig.mrecPosition = position;
  if (_adsModule) _adsModule->UpdateMRECPosition();
}

bool AdManager::CheckTimeShowOpen() const {
  return HasPassed(adsConfig.appOpenAdsInterval, _lastTimeShowOpen);
}

bool AdManager::CheckTimeShowInter() const {
  // The later of the two shows decides. With an interval of 30, a video at 100 and an interstitial
  // at 80, the next interstitial is allowed from 130.
  return HasPassed(adsConfig.interAdsIntervalTime, _lastTimeShowReward) &&
         HasPassed(adsConfig.interAdsIntervalTime, _lastTimeShowInter);
}

void AdManager::ResetLastShowOpenAds() { _lastTimeShowOpen = Time::WallNow(); }

void AdManager::ReseLastShowIntervalInterFromInter() {
  _lastTimeShowInter = Time::WallNow();
  // An interstitial also restarts the app-open clock, and a rewarded video does the same below.
  ResetLastShowOpenAds();
}

void AdManager::ReseLastShowIntervalInterFromReward() {
  _lastTimeShowReward = Time::WallNow();
  ResetLastShowOpenAds();
}

void AdManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdImpression& info, AdsType adsType) {
  // Listeners on the event bus hear of the impression before it is sent to analytics.
  OnAdsRevPaid(info, adUnitId, adsType);
  TrackingManager::TrackEvent("custom_ad_impression", {{"ad_platform", kAdPlatform},
                                                       {"ad_source", info.networkName},
                                                       {"ad_unit_name", info.adUnitIdentifier},
                                                       {"ad_format", info.adFormat},
                                                       {"ad_creative", info.creativeIdentifier},
                                                       {"country", Use<AdNetwork>().CountryCode()},
                                                       {"value", info.revenue},
                                                       {"currency", kCurrency}});
}

void AdManager::OnAdsRevPaid(const AdImpression& info, const std::string& unitId, AdsType adsType) {
  // All three fields are overwritten before each raise, so nothing of the previous impression
  // remains in the shared event.
  _adsRevPaidEvent.info = info;
  _adsRevPaidEvent.adUnitId = unitId;
  _adsRevPaidEvent.adsType = adsType;
  EventManager::Instance().Raise(_adsRevPaidEvent);
}

}  // namespace services
