#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/singleton.h"
#include "services/tracking/tracker.h"

namespace services {

/// Only the first has a tracker.
NAMED_ENUM(TrackerType, std::uint8_t, Firebase, ByteBrew);

/// The game's one door to analytics. What is tracked before a tracker is ready is lost.
class TrackingManager : public Singleton<TrackingManager> {
 public:
  static constexpr SingletonAttribute kSingleton{"TrackingManager", true};

  std::vector<TrackerType> trackerTypes;
  /// True once a tracker has found the service ready.
  bool firebase_init = false;

  static void TrackEvent(std::string_view eventName, const AnalyticsParameters& parameters = {});
  /// Names and values in turn, a value being a text, an integer or a float:
  /// `TrackEvent("buy_noads", "result", "click")`.
  template <class Value, class... Rest>
  static void TrackEvent(std::string_view eventName, std::string name, Value value, Rest... rest) {
    AnalyticsParameters parameters;
    Collect(parameters, std::move(name), std::move(value), std::move(rest)...);
    TrackEvent(eventName, parameters);
  }
  static void TrackUserProperty(std::string_view propertyName, std::string_view propertyValue);
  static void TrackLevelStart(int level);
  static void TrackLevelCompleted(int level, int playTime);
  static void TrackLevelFail(int level, int playTime);
  /// The one call that goes through while user data may not be collected.
  static void TrackScreen(std::string_view screen);

  static bool CanCollectUserData();
  static void SetEnableUserDataCollected(bool isEnabled);

  int ExecutionOrder() const override { return -5000; }

 private:
  template <class Value, class... Rest>
  static void Collect(AnalyticsParameters& parameters, std::string name, Value value, Rest... rest) {
    parameters.push_back({std::move(name), std::move(value)});
    if constexpr (sizeof...(rest) > 0) Collect(parameters, std::move(rest)...);
  }

  void Init() override;
};

}  // namespace services
