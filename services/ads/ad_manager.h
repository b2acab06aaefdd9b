#pragma once

#include <memory>
#include <string>

#include "framework/core/event_manager.h"
#include "framework/core/singleton.h"
#include "services/ads/ads_module.h"

namespace services {

/// Raised for every paid impression. The same object is raised each time: read it during the call.
struct AdsRevPaidEvent : GameEvent {
  AdImpression info;
  AdsType adsType = AdsType::Banner;
  std::string adUnitId;
};

/// The game's one door to advertisements. It decides whether a request may be shown now.
class AdManager : public SerializedSingleton<AdManager> {
 public:
  static constexpr SingletonAttribute kSingleton{"AdManger", true};
  /// How revenue reports name the source and the currency.
  static constexpr const char* kAdPlatform = "AppLovin";
  static constexpr const char* kCurrency = "USD";

  /// A faked format is refused, except that a faked rewarded video pays at once.
  bool isFakeBanner = false;
  bool isFakeInter = false;
  bool isFakeOpenApp = false;
  bool isFakeReward = false;
  AdsNetworkConfig adsNetworkConfig;
  AdsConfig adsConfig;
  AdUnitIds AndroidUnitId;
  AdUnitIds IOSUnitId;

  /// True from handing an interstitial or a rewarded video to the network until it is dismissed or fails.
  bool isShowingAds = false;

  /// `callback` runs at most once: when the reward is earned, or the interstitial dismissed. An interstitial
  /// stands in for a rewarded video that is not loaded. When neither comes on screen (refused, another one
  /// showing, not loaded, failed to display) `notShown` runs instead, perhaps before this returns. The other
  /// formats run no callback.
  void Show(AdsType adsType, Callback<> callback, std::string placement, Callback<> notShown = {});
  /// `skip` never runs: a video that is closed early just earns nothing.
  void ShowRewardedVideo(Callback<> complete, Callback<> skip, std::string placement);
  void ShowInterstitialAds(std::string placement);
  /// An interstitial, whatever the fake flag and the capping say.
  void ShowInterNow(std::string placement);
  /// The app-open advertisement at the end of loading.
  void ShowAdsOpenFirt();
  void Hide(AdsType adsType);

  /// Starts to load every format but the app-open one, which loads as soon as the network is ready.
  void InitAdsInGame(bool hasShowBanner);
  void LoadAd(AdsType adsType);
  bool IsLoaded(AdsType adsType) const;

  /// Faking the banner also hides it.
  void OnFake(bool fakeBanner, bool fakeInter, bool fakeOpenApp, bool fakeReward);
  void IsShowingAds(bool isShowing) { isShowingAds = isShowing; }
  void UpdatePositionBanner(AdPosition position);
  void UpdatePositionMREC(MRECPos position);

  /// Whether the capping lets that format show now.
  bool CheckTimeShowOpen() const;
  bool CheckTimeShowInter() const;
  /// Holds app-open advertisements back for `appOpenAdsInterval`.
  void ResetLastShowOpenAds();
  void ReseLastShowIntervalInterFromInter();
  void ReseLastShowIntervalInterFromReward();

  /// Tells the event bus and analytics of a paid impression.
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdImpression& info, AdsType adsType);

 private:
  static std::unique_ptr<IAdsModule> CreateAdModule(AdsModuleType type);

  void Init() override;
  void OnUpdate() override;
  void OnPause(bool isPaused) override;

  bool IsRefused(AdsType adsType) const;
  void HandToModule(AdsType adsType, const AdRequest& request);
  void OnAdsRevPaid(const AdImpression& info, const std::string& unitId, AdsType adsType);

  std::unique_ptr<IAdsModule> _adsModule;
  // Wall time.
  double _lastTimeShowInter = 0;
  double _lastTimeShowReward = 0;
  double _lastTimeShowOpen = 0;
  double _lastTimeCheck = 0;
  AdsRevPaidEvent _adsRevPaidEvent;
};

}  // namespace services
