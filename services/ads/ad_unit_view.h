#pragma once

#include <string>

#include "services/ads/ads_module.h"

namespace services {

/// What all five views have: their unit at the network, their manager, and the report of its revenue.
class AdUnitView : public IAdsView, public Tracked {
 protected:
  AdUnitView(AdManager& manager, AdUnit unit);

  AdManager& Manager() const;
  const AdsConfig& Config() const;
  const AdUnit& Unit() const { return _adUnit; }
  AdEvents& Events() const;

  /// Tracks `eventName` whenever the network raises `signal`.
  void TrackOn(Signal<>& signal, const char* eventName);
  void SubscribeRevenue();

 private:
  Ref<AdManager> _adManager;
  AdUnit _adUnit;
};

}  // namespace services
