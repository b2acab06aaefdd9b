/*
 * Fills one leaderboard row from a shared entry and keeps its cup text in step with that entry.
 */
#include "game/leaderboard/leader_board_item.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {
namespace {

constexpr int kMedals = 3;

void ShowIf(const Ref<Image>& image, bool isShown) {
  if (image) image->Object().SetActive(isShown);
}

}  // namespace

void LeaderBoardItem::SetInfo(std::shared_ptr<LeaderboardEntry> shown, const Sprite& countryFlag) {
  // Comes first, because `Rank()` and `IsPlayer()` read `entry` below.
  entry = std::move(shown);
  nameText->text = entry->playerName;
  cupPointText->text = std::to_string(entry->cupPoints);
  rankText->text = std::to_string(Rank());
  // Ranks 1 to 3 show a medal instead of the number.
  rankText->SetEnabled(Rank() > kMedals);

  if (nationImage) nationImage->sprite = countryFlag;
  ShowIf(nationImage, !IsPlayer() && countryFlag);
  ShowIf(Rank1Image, Rank() == 1);
  ShowIf(Rank2Image, Rank() == 2);
  ShowIf(Rank3Image, Rank() == 3);
  ShowIf(playerIndicator, IsPlayer());
}

// Needs an earlier `SetInfo`, since it writes through `entry`.
void LeaderBoardItem::SetCupPoints(int cupPoints) {
  entry->cupPoints = cupPoints;
  cupPointText->text = std::to_string(cupPoints);
}

}  // namespace game
