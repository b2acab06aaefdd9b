#pragma once

#include <map>
#include <memory>

#include "services/ads/ads_module.h"

namespace services {

/// Starts the engine's `AdNetwork`, and keeps one view for each format that has been asked to load.
class ApplovinModule final : public IAdsModule, public Tracked {
 public:
  void Init(AdManager& manager, const AdUnitIds& androidUnitIds, const AdUnitIds& iosUnitIds,
            const std::vector<std::string>& others) override;
  void Update() override;
  void UpdateBannerPosition() override;
  void UpdateMRECPosition() override;
  bool IsLoaded(AdsType type) const override;
  void LoadAd(AdsType type) override;
  void ShowAds(AdsType type, const AdRequest& request) override;
  void Hide(AdsType type) override;

 private:
  void OnNetworkReady();
  /// Null before the format's first `LoadAd`.
  IAdsView* GetAdView(AdsType type) const;
  void AddView(AdsType type);

  Ref<AdManager> _adManger;
  AdUnitIds _adsUnitIds;
  std::map<AdsType, std::unique_ptr<IAdsView>> _adsViews;
  bool _hasKey = false;
};

}  // namespace services
