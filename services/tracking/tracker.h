/*
 * Defines the calls that TrackingManager forwards to its analytics destinations through pointers
 * to these members, so a change of signature must be matched there.
 */
#pragma once

#include <string_view>

#include "engine/online/analytics_service.h"
#include "services/services.h"

namespace services {

/// One destination of analytics.
class ITracker {
 public:
  // Virtual because the manager owns trackers as unique_ptr<ITracker> and deletes them through
  // this type.
  virtual ~ITracker() = default;

  virtual void Init() = 0;
  virtual void TrackScreen(std::string_view screen) = 0;
  virtual void TrackEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
  virtual void TrackUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SetCollectDataEnabled(bool isEnabled) = 0;
  virtual void TrackLevelStart(int level) = 0;
  virtual void TrackLevelCompleted(int level, int playTime) = 0;
  virtual void TrackLevelFail(int level, int playTime) = 0;
};

}  // namespace services
