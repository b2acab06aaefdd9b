#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "services/ads/ads_config.h"

namespace services {

class AdManager;

struct AdRequest {
  /// Runs when the reward is earned or the interstitial dismissed.
  Callback<> callback;
  std::string placement;
  /// Runs when an interstitial or a rewarded video does not come on screen.
  Callback<> notShown;
};

/// Loads, shows and hides the advertisements of one format.
class IAdsView {
 public:
  virtual ~IAdsView() = default;

  virtual void Load() = 0;
  /// The periodic chance to load again. A format that loads once lets it pass.
  virtual void CheckLoad() {}
  virtual bool IsAdsLoaded() const = 0;
  virtual void Show(const AdRequest& request) = 0;
  /// Only the player can close a full-screen format.
  virtual void Hide() {}
};

/// The layer between the `AdManager` and one kind of network.
class IAdsModule {
 public:
  virtual ~IAdsModule() = default;

  virtual void Init(AdManager& manager, const AdUnitIds& androidUnitIds, const AdUnitIds& iosUnitIds,
                    const std::vector<std::string>& others) = 0;
  /// Lets each full-screen format that is not ready start a load.
  virtual void Update() = 0;
  virtual void UpdateBannerPosition() = 0;
  virtual void UpdateMRECPosition() = 0;
  virtual bool IsLoaded(AdsType type) const = 0;
  virtual void LoadAd(AdsType type) = 0;
  virtual void ShowAds(AdsType type, const AdRequest& request) = 0;
  virtual void Hide(AdsType type) = 0;
};

}  // namespace services
