#pragma once

#include <optional>
#include <vector>

#include "engine/async/tween.h"
#include "engine/scene/template.h"
#include "game/fwd.h"
#include "game/ui/shop_view_panel.h"

namespace game {

class LeaderBoardItem;

/// The leaderboard's screen. It opens on the player's row, and lifts that row if the rank has improved.
class LeaderBoardPanel : public ShopViewPanel {
 public:
  /// The list's root, which sleeps until the first opening.
  Ref<SceneObject> leaderboardPanel1;
  /// The content of `scrollRect`, laid out by `grid`.
  Ref<SceneObject> itemsContainer;
  Ref<ScrollView> scrollRect;
  TemplateOf<LeaderBoardItem> itemPrefab;
  Ref<VerticalLayoutGroup> grid;
  Ref<LeaderBoardManager> leaderboardManager;
  /// The copy of the player's row that rises. It rests over the middle of the viewport.
  Ref<LeaderBoardItem> externalPlayerItem;
  float rankUpAnimationDuration = 1.5f;
  Ease rankUpAnimationEase = Ease::OutBack;
  /// A designer's values, which have no effect.
  float itemMoveAnimationDuration = 100;
  Ease itemMoveEase = Ease::OutQuint;

  void ShowLeaderBoard();
  void Close();
  void SetInfo() { UpdateItemsInfo(); }
  /// Shows the manager's board, with new flags.
  void UpdateItemsInfo();
  void AnimatePlayerRankChange(int oldRank, int newRank);
  void UpdatePlayerCupPoints(int newCupPoints);
  /// The scroll position that centres a row as well as it can be; 1 is the top.
  float CalculateScrollPosition(int playerIndex) const;

  const std::vector<Ref<LeaderBoardItem>>& Items() const { return items; }

 private:
  void OnCreate() override;
  void OnInAnimationStart() override;

  /// Says whether the rank has improved.
  bool CatchUpWithProfile(int oldRank);
  void UpdateLeaderboardOnShow();
  void SetItemCount(std::size_t count);
  Routine ScrollToPlayer();
  void ScrollToPlayerInPanel();
  Tween ScrollTo(int index, float seconds);
  void PlayRankUp(int playerIndex, int newRank);
  Tween LandCopyOn(int playerIndex, float scrollPosition);
  void EndRankUp();
  Routine FinishRankChange();

  std::optional<int> FindPlayerIndex() const;
  int RankUpTarget(int newRank) const;
  /// From the top of the content to the top of a row.
  float OffsetOfRow(int index) const;
  /// How far the content would have to move for a row to be in the middle of the viewport.
  float OffsetToCentre(int index) const;
  float ScrollRange() const;

  std::vector<Ref<LeaderBoardItem>> items;
  bool isAnimatingRankChange = false;
  /// The scroll to the player, or the whole rank-up animation.
  Tween _motion;
};

}  // namespace game
