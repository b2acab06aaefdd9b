/*
 * Checks the panels and messages that come up around play: the choice of a character, the loss of
 * the connection, short messages and the rating prompt. Most tests raise a notice, step simulated
 * time to either side of the moment when it should change, and look at what is visible. Relaunch
 * shows which answers are kept in the stored profile. The first two tests also check that bots
 * stay idle until the start signal.
 */
#include "engine/behavior/behavior_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/player/player_skin.h"
#include "game/characters/player/third_person_controller.h"
#include "game/data/game_events.h"
#include "game/data/loading/network_error_panel.h"
#include "game/ui/hud/info_panel.h"
#include "game/ui/notices/rating.h"
#include "game/ui/notices/select_skin_panel.h"
#include "game/ui/notices/toasts.h"
#include "game/ui/notices/warning_panel.h"
#include "game/ui/offers/ads_bonus_reward_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "standins/standins.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using NoticesTest = GameTest;

bool IsRunning(const Ref<BotController>& bot) { return bot->_behaviorTree->IsRunning(); }

TEST_F(NoticesTest, ANewPlayerChoosesACharacterOnceAndTheBotsWaitForThat) {
  asksForCharacter = hasLiveBots = true;
  Start();
  StepSeconds(3);
  const InfoPanel& bar = *Ui().infoPanel;
  EXPECT_FALSE(bar.imgAvatar->IsLive());
  EXPECT_TRUE(std::ranges::none_of(Houses().botLists, IsRunning));

  ASSERT_TRUE(pilot->ChooseCharacter(SexType::Woman));
  EXPECT_TRUE(std::ranges::all_of(Houses().botLists, IsRunning));
  EXPECT_TRUE(bar.imgAvatar->IsLive() && bar.imgAvatar->sprite == bar.girlDefaultAva);

  Relaunch();
  EXPECT_FALSE(Ui().selectSkinPanel->IsVisible());
  EXPECT_TRUE(Player()._girlSkin->IsLive() && !Player()._boySkin->IsLive());
  // With the choice already stored nobody has to answer, yet the bots still start a moment after
  // the launch and not with it.
  EXPECT_TRUE(std::ranges::none_of(Houses().botLists, IsRunning));
  StepSeconds(0.6);
  EXPECT_TRUE(std::ranges::all_of(Houses().botLists, IsRunning));
}

TEST_F(NoticesTest, BotsThatMoveInAfterTheStartSignalStartToo) {
  // Launches by hand instead of with Start, so that the signal can be raised while some bots have
  // yet to move in.
  run.emplace(options);
  run->FinishLoading();
  Step(4);
  const std::size_t early = Houses().botLists.size();
  Events().Raise(SelectPlayerEvent());
  Step(10);
  ASSERT_GT(Houses().botLists.size(), early);
  EXPECT_TRUE(std::ranges::all_of(Houses().botLists, IsRunning));
}

TEST_F(NoticesTest, TheOfflinePanelComesBackUntilTheConnectionDoesAndHoldsOffAdBreaks) {
  hasAdBreaks = true;
  // Shorter than the 5 seconds spent offline below, so a break would fall due in that time.
  options.alterData = [](GameData& data) { data.gameConfig.interStartTime = 3; };
  Start();
  const NetworkErrorPanel& panel = *Ui().networkErrorPanel;
  // A reference to the live setting: each assignment cuts or restores the connection at once.
  bool& isOffline = Use<standins::Standins>().settings.faults.offline;
  EXPECT_FALSE(panel.IsVisible());
  isOffline = true;
  Step(2);
  EXPECT_TRUE(panel.IsVisible());
  StepSeconds(5);
  EXPECT_EQ(Pilot::Popup(), &panel);
  EXPECT_FALSE(Ui().adsBonusRewardPanel->IsVisible());

  // The button hides the panel, but the game is still offline and must show it again within a
  // second.
  ASSERT_TRUE(pilot->Tap(*panel.Object().FindInChildren<Button>()));
  EXPECT_FALSE(panel.IsVisible());
  EXPECT_TRUE(StepUntil([&] { return panel.IsVisible(); }, 1));

  // A flickering connection catches it in the middle of its animations.
  for (const int frames : {2, 3, 7, 2, 40}) {
    // It begins offline and flips five times, so it ends online, with 40 frames for the last
    // animation to finish.
    isOffline = !isOffline;
    Step(frames);
  }
  EXPECT_FALSE(panel.IsVisible());
  ASSERT_TRUE(pilot->ClearScreen());
  EXPECT_TRUE(pilot->GoHome());
  isOffline = true;
  Step(2);
  EXPECT_TRUE(panel.IsVisible());
}

TEST_F(NoticesTest, AToastAndAWarningLastTwoSecondsHoweverOftenTheyAreRaised) {
  Start();
  Toast& toast = *Ui().notEnoughMoneyPanel;
  WarningPanel& banner = *Ui().warningPanel;
  toast.SetInfo();
  banner.ShowWarning("first");
  StepSeconds(1);
  EXPECT_LT(banner.canvasGroup->alpha, 0.2f);
  // Raising them again halfway neither extends them nor changes the text: they still show at 1.9
  // seconds and are gone at 2.1.
  toast.SetInfo();
  banner.ShowWarning("second");
  StepSeconds(0.9);
  EXPECT_TRUE(toast.IsVisible() && banner.IsVisible());
  EXPECT_EQ(banner.warningText->text, "first");
  // Neither counts as a popup, so they do not block what waits for popups to close.
  EXPECT_FALSE(Ui().IsAnyPopupActive());
  StepSeconds(0.2);
  EXPECT_FALSE(toast.IsVisible() || banner.IsVisible());

  // While they are still on their way out.
  toast.SetInfo();
  banner.ShowWarning("third");
  StepSeconds(1);
  EXPECT_TRUE(toast.IsVisible() && banner.IsVisible());
  StepSeconds(1.1);
  EXPECT_FALSE(toast.IsVisible() || banner.IsVisible());
}

TEST_F(NoticesTest, TheRatingPromptTakesOneAnswerAndReturnsUntilItIsFiveStars) {
  Start();
  Rating& prompt = *Ui().rating;
  prompt.SetInfo();
  prompt.Close();
  // No frame passes between the two answers, so the prompt is still closing when the second one
  // comes and must ignore it.
  prompt.FiveStar();
  StepSeconds(1);
  EXPECT_FALSE(prompt.IsVisible() || Pilot::Sheet());

  prompt.SetInfo();
  EXPECT_TRUE(prompt.IsVisible());
  prompt.FiveStar();
  EXPECT_TRUE(StepUntil(Pilot::Sheet));
  Relaunch();
  // Five stars were stored, so asking again after a relaunch shows nothing.
  Ui().rating->SetInfo();
  EXPECT_FALSE(Ui().rating->IsVisible());
}

}  // namespace
}  // namespace game
