#include "engine/assets/json.h"
#include "services/tracking/tracking_manager.h"
#include "tests/services/services_test.h"

namespace services {
namespace {

using testing::ElementsAre;
using TrackingTest = ServicesTest;

TEST_F(TrackingTest, EventsKeepTheOrderAndTypesOfTheirValues) {
  StartTracking();
  // 0.5 has an exact binary form, so the float equals the double expected below. Levels arrive as
  // text, play times as numbers.
  TrackingManager::TrackEvent("mixed", "text", "a", "whole", 2, "real", 0.5f);
  TrackingManager::TrackLevelStart(3);
  TrackingManager::TrackLevelCompleted(3, 40);
  TrackingManager::TrackLevelFail(4, 9);
  EXPECT_THAT(TakeEvents(), ElementsAre(Event{"mixed", {{"text", "a"}, {"whole", 2}, {"real", 0.5}}},
                                        Event{"play_level", {{"level", "3"}}},
                                        Event{"finish_level", {{"level", "3"}, {"play_time", 40}}},
                                        Event{"fail_level", {{"level", "4"}, {"play_time", 9}}}));
}

TEST_F(TrackingTest, WhatComesBeforeTheServiceIsReadyIsLost) {
  TrackingManager::TrackEvent("no manager");
  // One second outlasts the 8 frames, about 0.13 s, that StartTracking plays, so the next event
  // comes too early.
  Delays().start = 1;
  StartTracking();
  TrackingManager::TrackEvent("early");
  ASSERT_TRUE(StepUntil([] { return TrackingManager::Instance()->firebase_init; }));
  TrackingManager::TrackEvent("in time");
  EXPECT_THAT(TakeEvents(), ElementsAre(Event{"in time"}));
}

TEST_F(TrackingTest, WithoutConsentOnlyScreensAreTracked) {
  StartTracking();
  TrackingManager::SetEnableUserDataCollected(false);
  TrackingManager::TrackEvent("buy_noads", "result", "click");
  TrackingManager::TrackUserProperty("is_developer", "false");
  TrackingManager::TrackLevelStart(1);
  TrackingManager::TrackScreen("shop");
  EXPECT_THAT(TakeEvents(), ElementsAre(Event{"screen_view", {{"screen_name", "shop"}}}));
  EXPECT_TRUE(Online().analytics.userProperties.empty());

  // No save path is given, and consent reads as granted again, even before a tracking manager has
  // been made.
  Relaunch();
  EXPECT_TRUE(TrackingManager::CanCollectUserData());
}

TEST_F(TrackingTest, TheJournalsBesideTheSaveHoldJsonLinesAndStaySmall) {
  const TempFolder folder;
  Relaunch({.savePath = folder.PathOf("save.json")});
  StartTracking();
  TrackingManager::TrackEvent("buy_noads", "result", "a \"quote\"\n");
  // The quote and the line break have to be escaped in the file for the value to come back
  // unchanged.
  const Json line = Json::Parse(folder.Read("save.analytics.jsonl"), "journal");
  EXPECT_EQ(line["parameters"].Get<std::string>("result"), "a \"quote\"\n");
  Use<AttributionService>().TrackAdRevenue({.amount = 0.25});
  EXPECT_EQ(Json::Parse(folder.Read("save.attribution.jsonl"), "journal").Get<double>("amount"), 0.25);

  // Writes at least 400,000 bytes of text. The property that follows must still end up last in the
  // current journal.
  for (int i = 0; i < 400; ++i) TrackingManager::TrackEvent("long", "text", std::string(1000, 'x'));
  TrackingManager::TrackUserProperty("last", "word");
  EXPECT_LE(folder.Read("save.analytics.jsonl.old").size(), standins::Journal::kMostBytes);
  EXPECT_LE(folder.Read("save.analytics.jsonl").size(), standins::Journal::kMostBytes);
  EXPECT_THAT(folder.Read("save.analytics.jsonl"), testing::EndsWith("\"value\":\"word\"}\n"));
}

}  // namespace
}  // namespace services
