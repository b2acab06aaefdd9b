/*
 * Hands the game's analytics calls to the trackers that Init creates. The static calls work on the
 * shared TrackingState and not on the manager object, so they need no instance. Events, user
 * properties and level calls pass the consent check in ForwardIfAllowed, while screens and the
 * consent setting itself go straight to Forward.
 */
#include "services/tracking/tracking_manager.h"

#include "engine/core/log.h"
#include "services/tracking/firebase_tracker.h"

namespace services {
namespace {

/// What the static calls work on. It is a system, so that each engine starts with its own.
struct TrackingState {
  std::vector<std::unique_ptr<ITracker>> trackers;
  bool canCollectUserData = true;
};

template <class Method, class... Args>
void Forward(Method method, const Args&... args) {
  // Calling through a member pointer still dispatches virtually, so each tracker runs its own
  // override. With no trackers the call does nothing.
  for (const auto& tracker : Use<TrackingState>().trackers) ((*tracker).*method)(args...);
}

template <class Method, class... Args>
void ForwardIfAllowed(Method method, const Args&... args) {
  if (TrackingManager::CanCollectUserData()) Forward(method, args...);
}

}  // namespace

void TrackingManager::Init() {
  Log::SetEnabled(false);
  auto& trackers = Use<TrackingState>().trackers;
  // The state is not part of the manager, so a second Init would otherwise add to the old trackers
  // and send everything twice.
  trackers.clear();
  for (const TrackerType type : trackerTypes) {
    if (type == TrackerType::Firebase) trackers.emplace_back(std::make_unique<FirebaseTracker>())->Init();
  }
}

void TrackingManager::TrackEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
  ForwardIfAllowed(&ITracker::TrackEvent, eventName, parameters);
}

void TrackingManager::TrackUserProperty(std::string_view propertyName, std::string_view propertyValue) {
  ForwardIfAllowed(&ITracker::TrackUserProperty, propertyName, propertyValue);
}

void TrackingManager::TrackLevelStart(int level) { ForwardIfAllowed(&ITracker::TrackLevelStart, level); }

void TrackingManager::TrackLevelCompleted(int level, int playTime) {
  ForwardIfAllowed(&ITracker::TrackLevelCompleted, level, playTime);
}

void TrackingManager::TrackLevelFail(int level, int playTime) {
  ForwardIfAllowed(&ITracker::TrackLevelFail, level, playTime);
}

void TrackingManager::TrackScreen(std::string_view screen) { Forward(&ITracker::TrackScreen, screen); }

bool TrackingManager::CanCollectUserData() { return Use<TrackingState>().canCollectUserData; }

void TrackingManager::SetEnableUserDataCollected(bool isEnabled) {
  Use<TrackingState>().canCollectUserData = isEnabled;
  // Uses Forward because ForwardIfAllowed would hold back the news of a refusal: the flag is
  // already false here.
  Forward(&ITracker::SetCollectDataEnabled, isEnabled);
}

}  // namespace services
