#pragma once

#include <cstdint>
#include <string>

#include "services/ads/ad_unit_view.h"

namespace services {

NAMED_ENUM(AsdStatus, std::int32_t, None, Loading, Loaded, Showing);

/// What a view writes to the log and sends to analytics at one step.
struct AdReport {
  const char* logLine;
  const char* eventName;
};

/// The words of one full-screen format.
struct AdReports {
  AdReport callLoad;
  AdReport loaded;
  AdReport loadFailed;
  AdReport callShow;
  /// Tracked for every request that reaches the network's door, whether or not something was ready.
  const char* passedLogic;
  const char* displayed;
};

/// The loading, reloading and showing that the three full-screen formats share.
class AdsCallShow : public AdUnitView {
 public:
  void Load() override;
  void CheckLoad() override;
  bool IsAdsLoaded() const override;
  void Show(const AdRequest& request) override;

 protected:
  AdsCallShow(AdManager& manager, AdUnit unit, const AdReports& reports);

  /// Whether the configuration wants this format loaded.
  virtual bool IsWanted() const { return true; }
  /// Gives a loaded advertisement to the network to show.
  virtual void HandOver(const AdRequest& request) = 0;
  /// Subscribes to the dismissal, after which the next load may start at once.
  void OnHidden(std::function<void()> call);

 private:
  /// False while the last request is pending or loaded, until it is `_timeCheckLoad` old.
  bool CanLoadAds();
  std::string ToStringTimeLoad() const;
  void OnLoadAnswered(AsdStatus status, const AdReport& report);

  AdReports _reports;
  AsdStatus _status = AsdStatus::None;
  /// Wall time.
  double _lastLoadAds = 0;
  float _timeCheckLoad;
};

}  // namespace services
