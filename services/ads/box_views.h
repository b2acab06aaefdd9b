#pragma once

#include <optional>
#include <string>

#include "services/ads/ad_unit_view.h"

/// The two formats that stay on screen beside the game. They load once and run no callback.
namespace services {

class BannerView final : public AdUnitView {
 public:
  BannerView(AdManager& manager, std::string id);

  void Load() override;
  bool IsAdsLoaded() const override { return _isLoaded; }
  /// A network keeps refreshing a banner by itself.
  bool IsLoading() const { return true; }
  void Show(const AdRequest& request) override;
  void Hide() override;
  void UpdatePosition();

 private:
  void Subscribe();

  bool _isLoaded = false;
  bool _isSubscribed = false;
};

class MRECView final : public AdUnitView {
 public:
  MRECView(AdManager& manager, std::string id);

  void Load() override;
  /// Nothing waits for a rectangle, so it never counts as loaded, and a further `LoadAd` makes it anew.
  bool IsAdsLoaded() const override { return false; }
  void Show(const AdRequest& request) override;
  void Hide() override;
  void UpdatePosition();

 private:
  /// None when the configured position is not one of the enumeration's.
  std::optional<AdPlace> Place() const;
};

namespace ExtensionApplovinModule {

/// The top left corner of a box of that size at that position, from the screen's top left with y downward.
/// Size and result are in density-independent units. The corner may lie off screen.
Vec2 GetPositionBannerExtra(MRECPos mrecPos, Vec2 size);

}  // namespace ExtensionApplovinModule
}  // namespace services
