/*
 * Opens the leaderboard of a running game with chosen cup counts and checks which rows show and
 * where they lie. When the rank improves, the player's own row stays hidden while a separate copy
 * travels up to its place. The checks therefore depend on the time since the opening: early ones
 * see the copy, later ones the finished list.
 */
#include "game/leaderboard/leader_board_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/leaderboard/leader_board_item.h"
#include "tests/game/content/panels_test.h"

namespace game {
namespace {

class LeaderBoardPanelTest : public PanelsTest {
 protected:
  static LeaderBoardPanel& Panel() { return *Ui().leaderBoardPanel; }
  static LeaderBoardItem& Row(int index) { return *Panel().Items().at(index); }
  static LeaderBoardItem& Copy() { return *Panel().externalPlayerItem; }
  static bool IsShown(const Component& component) { return component.IsLive(); }
  static float MiddleOf(const Component& component) {
    return component.Object().Get<RectTransform>().ScreenRect().Center().y;
  }
  static bool AreAllRowsShown() {
    return std::ranges::all_of(Panel().Items(), [](const auto& row) { return IsShown(*row); });
  }

  void OpenWith(int cups) {
    // SetCup takes a change, so the difference makes the total come out at cups; opening again
    // with the same number changes nothing and starts no rise.
    Profile().SetCup(cups - Profile().Cup);
    Tap(Hud().btnLeaderBoard);
  }
};

TEST_F(LeaderBoardPanelTest, ABetterRankLiftsTheRowAndTheNextOpeningOnlyScrollsToIt) {
  OpenWith(300);
  EXPECT_TRUE(IsShown(Copy()));
  EXPECT_FALSE(IsShown(Row(20)));
  EXPECT_EQ(Copy().rankText->text, "99");
  EXPECT_EQ(Hud().txtRankCup->text, "#99");
  StepSeconds(2.5);
  EXPECT_FALSE(IsShown(Copy()));
  EXPECT_TRUE(AreAllRowsShown());
  EXPECT_NEAR(MiddleOf(Row(20)), MiddleOf(*Panel().scrollRect), 1);
  EXPECT_TRUE(Panel().scrollRect->IsEnabled());

  // Scrolled to the top first, so that the row can be back in the middle only if the new opening
  // scrolls to it.
  Panel().scrollRect->SetNormalizedPosition(1);
  Press(Key::Escape);
  OpenWith(300);
  EXPECT_FALSE(IsShown(Copy()));
  EXPECT_NEAR(MiddleOf(Row(20)), MiddleOf(*Panel().scrollRect), 1);
  EXPECT_EQ(Profile().Cup, 300);
}

TEST_F(LeaderBoardPanelTest, TheCopyLandsOnARowAtTheTopWhereMedalsReplaceTheNumbers) {
  OpenWith(2250);
  // Late enough for the copy to have reached its row, early enough for it to be still there.
  StepSeconds(1.5);
  ASSERT_TRUE(IsShown(Copy()));
  EXPECT_NEAR(MiddleOf(Copy()), MiddleOf(Row(1)), 1);

  StepSeconds(1);
  EXPECT_TRUE(IsShown(*Row(0).Rank1Image) && IsShown(*Row(1).Rank2Image) && IsShown(*Row(2).Rank3Image));
  EXPECT_FALSE(IsShown(*Row(2).rankText) || IsShown(*Row(3).Rank3Image));
  EXPECT_TRUE(IsShown(*Row(3).rankText) && IsShown(*Row(3).nationImage));
  EXPECT_TRUE(IsShown(*Row(1).playerIndicator));
  EXPECT_FALSE(IsShown(*Row(1).nationImage) || IsShown(*Row(0).playerIndicator));
}

TEST_F(LeaderBoardPanelTest, ReopeningInTheMiddleOfARiseLeavesNoRowHidden) {
  OpenWith(8);
  EXPECT_FALSE(IsShown(Row(21)));
  Press(Key::Escape);
  OpenWith(8);
  EXPECT_TRUE(AreAllRowsShown());
  EXPECT_FALSE(IsShown(Copy()));
}

TEST_F(LeaderBoardPanelTest, AListThatFitsItsViewportScrollsToTheTop) {
  OpenWith(0);
  EXPECT_EQ(Panel().scrollRect->NormalizedPosition(), 0);
  // Content of the viewport's own size leaves no distance to scroll, so no ratio can be formed and
  // row 30 gets the top position, 1.
  Panel().itemsContainer->Get<RectTransform>().SetSize(Panel().scrollRect->ViewportSize());
  EXPECT_EQ(Panel().CalculateScrollPosition(30), 1);
}

}  // namespace
}  // namespace game
