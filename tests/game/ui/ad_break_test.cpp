/*
 * Plays through timed ad breaks: the wait, the countdown that holds the bots still, the
 * advertisement if one comes, the award, and the ways to end breaks by videos or by purchase. The
 * fixture's constructor puts short waits into the game data, which must happen before Start
 * launches the game. Tests then step simulated time until the break panel shows and compare the
 * seconds passed, or go on to the award. Gold is read before and after each claim, so that a
 * double or missing payment shows.
 */
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/offers/ads_bonus_reward_panel.h"
#include "game/ui/offers/no_ads_panel.h"
#include "game/ui/offers/slot_bonus_reward.h"
#include "game/ui/ui_main_manager.h"
#include "tests/game/rivals_test.h"

namespace game {
namespace {

class AdBreakTest : public RivalsTest {
 protected:
  // Seconds from the launch to the first break, and then from one break to the next.
  static constexpr float kFirstWait = 40;
  static constexpr float kLaterWait = 10;

  AdBreakTest() {
    hasAdBreaks = true;
    options.alterData = [](GameData& data) {
      data.gameConfig.interStartTime = kFirstWait;
      data.gameConfig.timeFrequency = kLaterWait;
    };
  }

  static AdsBonusRewardPanel& Panel() { return *Ui().adsBonusRewardPanel; }
  static bool IsOpen() { return Panel().IsVisible(); }

  // Gives the time until the panel shows, so a panel that is still open gives almost nothing and
  // has to be dismissed first. The expectation fails if 80 seconds pass without a break.
  double SecondsToBreak() {
    const double start = run->Seconds();
    EXPECT_TRUE(StepUntil(IsOpen, 2 * kFirstWait));
    return run->Seconds() - start;
  }

  /// Sits out the countdown, and the advertisement if one comes.
  [[nodiscard]] bool ReachAward() {
    // The award button is what marks the end of the countdown, as the panel itself is visible from
    // the start.
    const auto isReady = [] { return IsOpen() && Panel().takeReward->IsActive(); };
    if (!StepUntil([&] { return isReady() || Pilot::Sheet(); }, 2 * kFirstWait)) return false;
    return isReady() || (pilot->CloseAd() && isReady());
  }
};

TEST_F(AdBreakTest, ABreakHoldsTheBotsCountsDownToItsAdvertisementAndPaysOnce) {
  hasLiveBots = true;
  Start();
  EXPECT_NEAR(SecondsToBreak(), kFirstWait, 2);
  const auto whereBotsAre = [] {
    std::vector<Vec3> places;
    for (const Ref<BotController>& bot : Houses().botLists) places.push_back(bot->Object().Position());
    return places;
  };
  Step();
  const std::vector<Vec3> held = whereBotsAre();
  const int gold = Profile().Gold;
  // Each pass steps 0.9 seconds and reads the digit halfway, at about 0.45, 1.35 and 2.25 seconds,
  // inside the second that belongs to it. The taps in between must not claim anything yet.
  for (const char* digit : {"3", "2", "1"}) {
    StepSeconds(0.45);
    EXPECT_EQ(Panel().txtCount->text, digit);
    (void)pilot->Hand().Tap(Panel().btnGetBonus->Object());
    StepSeconds(0.45);
  }
  ASSERT_TRUE(ReachAward());
  EXPECT_EQ(Use<standins::Standins>().ads.RecordOf(AdFormat::Interstitial).impressions, 1);
  EXPECT_EQ(whereBotsAre(), held);
  EXPECT_EQ(Profile().Gold, gold);

  ASSERT_TRUE(pilot->Tap(*Panel().btnGetBonus));
  // A second click that arrives without a tap on the screen must not pay the rung again.
  Panel().btnGetBonus->onClick.Emit();
  EXPECT_EQ(Profile().Gold, gold + Panel().listSlotBonus[0]->award);
  EXPECT_NEAR(SecondsToBreak(), kLaterWait, 0.1);
  EXPECT_NE(whereBotsAre(), held);
}

TEST_F(AdBreakTest, ASpikedBotDoesNotWalkOffDuringABreak) {
  hasLiveBots = true;
  Start();
  SecondsToBreak();
  for (const Ref<BotController>& bot : Houses().botLists) bot->_botAction->TriggerSpikeTrap();
  ASSERT_TRUE(ReachAward());
  StepSeconds(2);
  for (const Ref<BotController>& bot : Houses().botLists) EXPECT_TRUE(IsAtHome(*bot));
}

TEST_F(AdBreakTest, AVideoRestartsTheOneWaitAndAnOpenPanelPutsTheBreakOff) {
  Start();
  // With 20 of the 40 seconds gone, the video must bring back the full 40 and not leave the other
  // 20.
  StepSeconds(kFirstWait / 2);
  ASSERT_TRUE(pilot->Tap(*Hud().btnFreezeAI) && pilot->WatchAd());
  EXPECT_NEAR(SecondsToBreak(), kFirstWait, 0.2);
  ASSERT_TRUE(pilot->ClearScreen());

  // If each call started a wait of its own, one of these three would end 5 seconds after the last
  // call, not 10.
  for (int restart = 0; restart < 3; ++restart) PostponeAdBreak();
  StepSeconds(kLaterWait / 2);
  PostponeAdBreak();
  EXPECT_NEAR(SecondsToBreak(), kLaterWait, 0.1);
  ASSERT_TRUE(pilot->ClearScreen());

  ASSERT_TRUE(pilot->Open(*Hud().btnInventory, *Ui().inventoryPanel));
  EXPECT_FALSE(StepUntil(IsOpen, 2 * kLaterWait));
  ASSERT_TRUE(pilot->Close(*Ui().inventoryPanel));
  // The wait ran out behind the inventory, so the break is due as soon as that closes.
  EXPECT_LT(SecondsToBreak(), 1);
}

TEST_F(AdBreakTest, TheLadderClimbsAndBeginsAgainAlsoWhenThereIsNothingToShow) {
  options.alterServices = [](auto& services) { services.faults.noFill = {AdFormat::Interstitial}; };
  Start();
  const auto& ladder = Panel().listSlotBonus;
  // One pass more than there are rungs: the last index wraps to 0 and expects the first award
  // again.
  for (std::size_t i = 0; i <= ladder.size(); ++i) {
    const SlotBonusReward& rung = *ladder[i % ladder.size()];
    const int gold = Profile().Gold;
    ASSERT_TRUE(ReachAward());
    EXPECT_TRUE(rung.arrow->IsActive() && !rung.check->IsActive());
    ASSERT_TRUE(pilot->Tap(*Panel().btnGetBonus));
    EXPECT_EQ(Profile().Gold - gold, rung.award);
  }
}

TEST_F(AdBreakTest, TenVideosPayTheirRungsAndEndTheBreaksUntilTheNextLaunch) {
  Start();
  ASSERT_TRUE(ReachAward() && pilot->Tap(*Panel().btnRemoveAds));
  int gold = Profile().Gold;
  // A video closed early earns nothing and leaves the count at 10, which the first pass below
  // confirms.
  ASSERT_TRUE(pilot->Tap(*Panel().btnWatchVideo) && pilot->CloseAd());
  for (int left = 10; const Ref<SlotBonusReward>& rung : Panel().listSlotRemoveAds) {
    StepSeconds(1);
    EXPECT_EQ(Panel().txtCountAds->text, std::to_string(left--));
    ASSERT_TRUE(pilot->Tap(*Panel().btnWatchVideo) && pilot->WatchAd());
    EXPECT_EQ(Profile().Gold, gold += rung->award);
  }
  EXPECT_FALSE(Panel().boardRemoveAds->IsActive());

  StepSeconds(1);
  Panel().btnWatchVideo->onClick.Emit();
  ASSERT_TRUE(pilot->WatchAd());
  EXPECT_EQ(Profile().Gold, gold) << "an eleventh pays nothing";

  ASSERT_TRUE(pilot->Tap(*Panel().btnGetBonus));
  PostponeAdBreak();
  // Not even a restarted wait brings a break back in this launch, but the next launch has them
  // again.
  EXPECT_FALSE(StepUntil(IsOpen, kFirstWait));
  Relaunch();
  EXPECT_NEAR(SecondsToBreak(), kFirstWait, 2);
}

TEST_F(AdBreakTest, BuyingTheAdvertisementsOffEndsAnOpenBreakAndAllLaterOnes) {
  Start();
  SecondsToBreak();
  Ui().noAdsPanel->OnBuy();
  ASSERT_TRUE(pilot->TapOnSheet("StoreBuy"));
  ASSERT_TRUE(StepUntil([] { return Profile().IsRemoveAds; }));
  // An advertisement without the panel would count as an interruption too.
  const auto isInterrupted = [] { return IsOpen() || Pilot::Sheet(); };
  EXPECT_FALSE(StepUntil(isInterrupted, kFirstWait));
  Relaunch();
  PostponeAdBreak();
  EXPECT_FALSE(StepUntil(isInterrupted, 2 * kFirstWait));
}

}  // namespace
}  // namespace game
