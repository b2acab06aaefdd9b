#include "tests/services/services_test.h"

#include <utility>

#include "engine/platform/input.h"
#include "engine/ui/pointer.h"

namespace services {

void ServicesTest::Relaunch(EngineOptions options) {
  Restart(std::move(options));
  // Cleared after Restart, because shutting down the old engine still searches these lines for
  // exceptions.
  logLines.clear();
  standins::Install({});
}

void ServicesTest::StartTracking() {
  Make("Tracking", [](SceneObject& object) { AddTrackingManager(object); });
  Settle();
}

void ServicesTest::StartAds(const std::function<void(AdManager&)>& configure) {
  StartTracking();
  Make("Ads", [&](SceneObject& object) {
    AdManager& ads = AddAdManager(object);
    ads.adsConfig.checkLoadAdsInterval = 0;
    ads.adsConfig.interAdsIntervalTime = 30;
    ads.adsConfig.appOpenAdsInterval = 120;
    // Runs last, so that a test can override the values above.
    if (configure) configure(ads);
  });
  Ads().InitAdsInGame(false);
  Settle();
}

SceneObject* ServicesTest::Find(std::string_view name) {
  for (SceneObject* root : Use<Scene>().Roots()) {
    if (root->name == name) return root;
    if (SceneObject* found = root->FindChild(name)) return found;
  }
  return nullptr;
}

void ServicesTest::Tap(std::string_view name) {
  Settle();
  const SceneObject* button = Find(name);
  // A failed ASSERT leaves just this helper; the calling test runs on.
  ASSERT_TRUE(button) << name << " is not there";
  const std::optional<Vec2> point = ReachablePoint(*button);
  ASSERT_TRUE(point) << name << " cannot be reached";
  Use<Input>().PressFinger(0, *point);
  Use<Input>().LiftFinger(0, *point);
  Settle();
}

void ServicesTest::WatchToTheEnd() {
  StepSeconds(Delays().adCountdown);
  Tap("AdContinue");
}

void ServicesTest::LeaveAndComeBack() {
  for (const bool isAway : {true, false}) {
    Use<Application>().SetPaused(PauseReason::OutOfFocus, isAway);
    Settle();
  }
}

std::vector<Event> ServicesTest::TakeEvents(std::string_view prefix) {
  std::vector<Event> events;
  // Takes the whole list, so events with another prefix are dropped too, and a later call does not
  // return them.
  for (const Event& event : std::exchange(Online().analytics.recentEvents, {})) {
    if (event.name.starts_with(prefix)) events.push_back(event);
  }
  return events;
}

}  // namespace services

void standins::PrintTo(const LocalAnalytics::Event& event, std::ostream* out) {
  *out << event.name;
  // Prints, for example, "play_level level=3".
  for (const AnalyticsParameter& parameter : event.parameters) {
    std::visit([&](const auto& value) { *out << ' ' << parameter.name << '=' << value; }, parameter.value);
  }
}
