#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/fwd.h"
#include "game/leaderboard/leaderboard_entry.h"

namespace game {

/// One row on the leaderboard's screen. Any of its images may be left out.
class LeaderBoardItem : public Component {
 public:
  Ref<Image> nationImage;
  Ref<Text> cupPointText;
  Ref<Text> nameText;
  Ref<Text> rankText;
  Ref<RectTransform> rect;
  Ref<Image> Rank1Image;
  Ref<Image> Rank2Image;
  Ref<Image> Rank3Image;
  Ref<Image> playerIndicator;

  /// The player's own row shows no flag.
  void SetInfo(std::shared_ptr<LeaderboardEntry> shown, const Sprite& countryFlag);
  /// Changes the entry too.
  void SetCupPoints(int cupPoints);

  const std::shared_ptr<LeaderboardEntry>& Entry() const { return entry; }
  int Rank() const { return entry ? entry->rank : 0; }
  bool IsPlayer() const { return entry && entry->isPlayer; }

 private:
  std::shared_ptr<LeaderboardEntry> entry;
};

}  // namespace game
