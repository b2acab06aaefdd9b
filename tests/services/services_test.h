#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/platform/application.h"
#include "services/ads/ad_manager.h"
#include "services/service_setup.h"
#include "standins/standins.h"
#include "tests/support/engine_test.h"

namespace services {

using Event = standins::LocalAnalytics::Event;

/// Counts the calls of a callback that it owns.
struct Counter : Tracked {
  int calls = 0;

  Callback<> Call() {
    return {this, [this] { ++calls; }};
  }
};

/// An engine with stand-ins that answer in the next frame.
class ServicesTest : public EngineTest {
 protected:
  ServicesTest() { standins::Install({}); }

  /// Starts the application anew, without a quit.
  void Relaunch(EngineOptions options = {});

  static standins::Standins& Online() { return Use<standins::Standins>(); }
  static standins::Faults& Faults() { return Online().settings.faults; }
  static standins::Delays& Delays() { return Online().settings.delays; }
  static AdManager& Ads() { return *AdManager::Instance(); }

  void StartTracking();
  /// Brings up analytics and the shipped ad manager, and lets every format load. It checks for reloads in
  /// every frame, and caps interstitials at 30 s and app-open advertisements at 120 s.
  void StartAds(const std::function<void(AdManager&)>& configure = {});

  /// Long enough for a chain of answers without delay.
  void Settle() { Step(8); }
  /// Touches a stand-in's button as a finger would.
  void Tap(std::string_view name);
  void WatchToTheEnd();
  void LeaveAndComeBack();

  /// An object of any overlay, or null.
  static SceneObject* Find(std::string_view name);
  /// The events since the last call whose names start with `prefix`.
  static std::vector<Event> TakeEvents(std::string_view prefix = "");
};

}  // namespace services

namespace standins {

void PrintTo(const LocalAnalytics::Event& event, std::ostream* out);

}
