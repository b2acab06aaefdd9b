#pragma once

#include "services/tracking/tracker.h"

namespace services {

/// Sends to the engine's `AnalyticsService`, and drops whatever comes before that is ready.
class FirebaseTracker final : public ITracker, public Tracked {
 public:
  /// Starts the service's check of its dependencies.
  void Init() override;
  void TrackScreen(std::string_view screen) override;
  void TrackEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void TrackUserProperty(std::string_view name, std::string_view value) override;
  /// Only noted: it is the manager that holds calls back.
  void SetCollectDataEnabled(bool isEnabled) override { _canCollectData = isEnabled; }
  void TrackLevelStart(int level) override;
  void TrackLevelCompleted(int level, int playTime) override;
  void TrackLevelFail(int level, int playTime) override;

 private:
  void OnDependenciesChecked(DependencyStatus status);
  void TrackLevelEnd(std::string_view name, int level, int playTime);

  bool _canCollectData = true;
  bool _isAvailable = false;
};

}  // namespace services
