/*
 * Shows the leaderboard as a scrolling list and plays the rise of the player's row. On opening,
 * the list is filled with the old board first; then the profile's cups go to the manager, and the
 * new rank comes back to the profile. A better rank starts the rank-up animation, otherwise the
 * list scrolls to the player. Both use `_motion`, and the animation hides rows and stops the grid,
 * which EndRankUp undoes.
 */
#include "game/leaderboard/leader_board_panel.h"

#include "engine/core/log.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "game/data/audio_manager.h"
#include "game/data/game_manager.h"
#include "game/leaderboard/leader_board_item.h"
#include "game/leaderboard/leader_board_manager.h"

namespace game {
namespace {

constexpr int kFramesBeforeScroll = 3;
constexpr float kScrollSeconds = 0.5f;

constexpr float kLiftedScale = 1.5f;
constexpr float kLiftSeconds = 0.3f;
/// Of `rankUpAnimationDuration`.
constexpr float kSettleShare = 0.7f;
/// From this rank down, a rise ends on the row after the player's usual one.
constexpr int kBeginnerRank = 900;
constexpr int kUsualPlayerIndex = LeaderBoardManager::PLAYER_POSITION - 1;

}  // namespace

void LeaderBoardPanel::OnCreate() {
  if (!leaderboardManager) Log::Error("LeaderboardManager not found! Please add it to the scene.");
}

void LeaderBoardPanel::ShowLeaderBoard() {
  UIPanel& panel = UiElement();
  panel.useBackground = false;
  panel.inAnimations.move.direction = MoveDirection::Bottom;
  panel.outAnimations.move.direction = MoveDirection::Bottom;
  Show();
  if (!leaderboardManager) return;

  // The old rank has to be read before CatchUpWithProfile, which lets the manager change it.
  const int oldRank = leaderboardManager->PlayerEntry().rank;
  _motion.Complete();
  leaderboardPanel1->SetActive(true);
  UpdateItemsInfo();
  if (CatchUpWithProfile(oldRank)) return AnimatePlayerRankChange(oldRank, Profile().Rank);
  ScrollToPlayer();
}

void LeaderBoardPanel::Close() {
  Hide();
  PlaySound(SoundType::buttonClick);
}

void LeaderBoardPanel::OnInAnimationStart() {
  UpdateLeaderboardOnShow();
  ShopViewPanel::OnInAnimationStart();
}

void LeaderBoardPanel::UpdateLeaderboardOnShow() {
  if (leaderboardManager) CatchUpWithProfile(leaderboardManager->PlayerEntry().rank);
}

// Only the difference is passed on: 120 cups in the profile and 100 on the board add 20. A smaller
// number is a better rank, so an unchanged one gives false.
bool LeaderBoardPanel::CatchUpWithProfile(int oldRank) {
  // The manager refreshes the rows.
  leaderboardManager->AddPlayerCups(Profile().Cup - leaderboardManager->PlayerEntry().cupPoints);
  Profile().SetRank(leaderboardManager->PlayerEntry().rank);
  return Profile().Rank < oldRank;
}

void LeaderBoardPanel::UpdateItemsInfo() {
  if (!leaderboardManager) return;
  const LeaderboardRows& rows = leaderboardManager->GetLeaderboardEntriesToDisplay();
  SetItemCount(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    items[i]->SetInfo(rows[i], rows[i]->isPlayer ? LeaderBoardManager::GetCountryFlag()
                                                 : LeaderBoardManager::GetRandomBotFlag());
  }
}

void LeaderBoardPanel::SetItemCount(std::size_t count) {
  while (items.size() < count) items.push_back(itemPrefab.Instantiate({.parent = itemsContainer.Get()}));
  for (; items.size() > count; items.pop_back()) items.back()->Object().Destroy();

  auto& content = itemsContainer->Get<RectTransform>();
  // OffsetOfRow adds a gap after each row, so the last one is taken off again. Three rows of 100
  // with gaps of 10 and padding of 20 above and 30 below give 350 - 10 + 30 = 370. The items must
  // match the count by now, since their heights are summed.
  const float height = OffsetOfRow(static_cast<int>(count)) - grid->spacing + grid->padding.bottom;
  content.SetSizeDelta({content.SizeDelta().x, height});
}

void LeaderBoardPanel::UpdatePlayerCupPoints(int newCupPoints) {
  if (const std::optional<int> index = FindPlayerIndex()) items[*index]->SetCupPoints(newCupPoints);
}

Routine LeaderBoardPanel::ScrollToPlayer() {
  co_await Frames(kFramesBeforeScroll);
  // A rank-up may have begun during the wait, and this scroll would compete with it for the
  // position.
  if (!_motion.IsActive()) ScrollToPlayerInPanel();
}

void LeaderBoardPanel::ScrollToPlayerInPanel() {
  if (const std::optional<int> index = FindPlayerIndex())
    _motion = ScrollTo(*index, kScrollSeconds).SetEase(Ease::OutQuad).SetRealTime();
}

Tween LeaderBoardPanel::ScrollTo(int index, float seconds) {
  return Tweens::Value(this, scrollRect->NormalizedPosition(), CalculateScrollPosition(index), seconds,
                       [this](float position) { scrollRect->SetNormalizedPosition(position); });
}

float LeaderBoardPanel::CalculateScrollPosition(int playerIndex) const {
  if (playerIndex < 0 || playerIndex >= std::ssize(items)) return scrollRect->NormalizedPosition();
  // Content that fits the viewport has nothing to scroll, and going on could divide by zero.
  if (ScrollRange() <= 0) return 1;
  // With a viewport of 800, content of 2000 and a row of 100 at offset 950, the row needs 600 of
  // the 1200 available, which gives 0.5. The first rows come out above 1, hence the clamp.
  return std::clamp(1 - OffsetToCentre(playerIndex) / ScrollRange(), 0.0f, 1.0f);
}

void LeaderBoardPanel::AnimatePlayerRankChange(int /*oldRank*/, int newRank) {
  const std::optional<int> playerIndex = FindPlayerIndex();
  if (isAnimatingRankChange || !leaderboardPanel1->IsActive() || !playerIndex) return;
  isAnimatingRankChange = true;
  // An earlier motion must end before anything is hidden here, because EndRankUp shows all rows
  // and turns the grid on.
  _motion.Complete();
  scrollRect->SetEnabled(false);
  // The other rows keep their places, so that the player's leaves a gap.
  grid->SetEnabled(false);
  scrollRect->SetNormalizedPosition(0);

  LeaderBoardItem& row = *items[*playerIndex];
  externalPlayerItem->SetInfo(row.Entry(), LeaderBoardManager::GetCountryFlag());
  row.Object().SetActive(false);
  PlayRankUp(*playerIndex, newRank);
  FinishRankChange();
}

void LeaderBoardPanel::PlayRankUp(int playerIndex, int newRank) {
  const int target = RankUpTarget(newRank);
  if (newRank >= kBeginnerRank && target < std::ssize(items)) items[target]->Object().SetActive(false);

  SceneObject& copy = externalPlayerItem->Object();
  copy.SetLocalScale(Vec3(1));
  copy.SetActive(true);
  externalPlayerItem->rect->SetAnchoredPosition(Vec2(0));

  const Sequence sequence(this);
  sequence.Append(Tweens::Scale(copy, Vec3(kLiftedScale), kLiftSeconds).SetEase(Ease::OutBack));
  sequence.Append(ScrollTo(target, rankUpAnimationDuration).SetEase(rankUpAnimationEase));
  sequence.Join(LandCopyOn(playerIndex, CalculateScrollPosition(target)));
  // The copy shrinks back unless it ends on a last row that is not the usual index. With the
  // default duration this takes 1.05 seconds, after 0.3 of lifting and 1.5 of travel.
  if (target == kUsualPlayerIndex || target != std::ssize(items) - 1) {
    const float seconds = rankUpAnimationDuration * kSettleShare;
    sequence.Append(Tweens::Scale(copy, Vec3(1), seconds).SetEase(Ease::OutElastic));
  }
  _motion = sequence.SetRealTime().OnComplete([this] { EndRankUp(); });
}

/// A row near either end of the list cannot be scrolled to the middle, so the copy goes to meet it.
Tween LeaderBoardPanel::LandCopyOn(int playerIndex, float scrollPosition) {
  // The difference is what still separates the player's row from the middle after the scroll. A
  // top row with an offset to centre of -350 and nothing scrolled gives the copy a y of 350; a row
  // that the scroll centres exactly gives 0.
  const float scrolled = (1 - scrollPosition) * std::max(ScrollRange(), 0.0f);
  return Tweens::Value(this, Vec2(0), Vec2(0, scrolled - OffsetToCentre(playerIndex)),
                       rankUpAnimationDuration,
                       [this](Vec2 position) { externalPlayerItem->rect->SetAnchoredPosition(position); });
}

void LeaderBoardPanel::EndRankUp() {
  externalPlayerItem->Object().SetActive(false);
  for (const Ref<LeaderBoardItem>& item : items) item->Object().SetActive(true);
  grid->SetEnabled(true);
}

// The flag and the disabled scrolling last only until the next frame, so they block a second start
// within this one; the animation itself runs on in `_motion`.
Routine LeaderBoardPanel::FinishRankChange() {
  co_await NextFrame();
  UpdateItemsInfo();
  scrollRect->SetEnabled(true);
  isAnimatingRankChange = false;
}

std::optional<int> LeaderBoardPanel::FindPlayerIndex() const {
  for (int i = 0; i < std::ssize(items); ++i) {
    if (items[i]->IsPlayer()) return i;
  }
  return std::nullopt;
}

// A beginner's target is fixed, without a search. Otherwise the row with the new rank wins; if
// there is none, a player without cups goes to the last row and others to the usual one.
int LeaderBoardPanel::RankUpTarget(int newRank) const {
  if (newRank >= kBeginnerRank) return kUsualPlayerIndex + 1;
  for (int i = 0; i < std::ssize(items); ++i) {
    if (items[i]->Rank() == newRank) return i;
  }
  return Profile().Cup < 1 ? static_cast<int>(items.size()) - 1 : kUsualPlayerIndex;
}

float LeaderBoardPanel::OffsetOfRow(int index) const {
  float offset = grid->padding.top;
  for (int i = 0; i < index; ++i) offset += items[i]->rect->SizeDelta().y + grid->spacing;
  return offset;
}

float LeaderBoardPanel::OffsetToCentre(int index) const {
  // Half of the viewport space that the row leaves free belongs above it, so the first rows give a
  // negative result.
  return OffsetOfRow(index) - (scrollRect->ViewportSize().y - items[index]->rect->SizeDelta().y) / 2;
}

float LeaderBoardPanel::ScrollRange() const {
  return itemsContainer->Get<RectTransform>().Size().y - scrollRect->ViewportSize().y;
}

}  // namespace game
