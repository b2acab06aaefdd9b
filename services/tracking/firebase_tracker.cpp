/*
 * Passes analytics calls on to the AnalyticsService once its dependency check has succeeded. Init
 * starts the check, and OnDependenciesChecked opens the gate that TrackEvent and TrackUserProperty
 * test. Screen and level calls are turned into events, so they pass the same gate.
 */
#include "services/tracking/firebase_tracker.h"

#include "engine/core/log.h"
#include "services/tracking/tracking_manager.h"

namespace services {

void FirebaseTracker::Init() {
  Use<AnalyticsService>().CheckDependencies({this, &FirebaseTracker::OnDependenciesChecked});
}

void FirebaseTracker::OnDependenciesChecked(DependencyStatus status) {
  _isAvailable = status == DependencyStatus::Available;
  if (!_isAvailable) return Log::Error("Could not resolve all Firebase dependencies: {}", status);
  Log::Info("Firebase correctly Initialized");
  // Lets RemoteConfigManager::StartUp go on, as it waits for this flag. After a failed check the
  // flag is left as it was.
  if (TrackingManager* manager = TrackingManager::Instance()) manager->firebase_init = true;
}

void FirebaseTracker::TrackScreen(std::string_view screen) {
  TrackEvent(AnalyticsService::kScreenViewEvent,
             {{AnalyticsService::kScreenNameParameter, std::string(screen)}});
}

void FirebaseTracker::TrackEvent(std::string_view name, const AnalyticsParameters& parameters) {
  if (_isAvailable) Use<AnalyticsService>().LogEvent(name, parameters);
}

void FirebaseTracker::TrackUserProperty(std::string_view name, std::string_view value) {
  if (_isAvailable) Use<AnalyticsService>().SetUserProperty(name, value);
}

void FirebaseTracker::TrackLevelStart(int level) {
  TrackEvent("play_level", {{"level", std::to_string(level)}});
}

void FirebaseTracker::TrackLevelCompleted(int level, int playTime) {
  TrackLevelEnd("finish_level", level, playTime);
}

void FirebaseTracker::TrackLevelFail(int level, int playTime) {
  TrackLevelEnd("fail_level", level, playTime);
}

void FirebaseTracker::TrackLevelEnd(std::string_view name, int level, int playTime) {
  // The level is sent as text, as in TrackLevelStart, while the play time stays a number.
  TrackEvent(name, {{"level", std::to_string(level)}, {"play_time", playTime}});
}

}  // namespace services
