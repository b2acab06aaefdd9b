#pragma once

namespace game {

struct HouseProfile {
  /// The second floor of the player's house is open.
  bool isUnlocked = false;

  bool IsHouseFloor2Unlocked() const { return isUnlocked; }
  /// In memory only, until the next `Save`.
  void SaveHouseFloor2UnlockState() { isUnlocked = true; }

  void Load();
  void Save() const;
};

struct MiniEventProfile {
  /// 1 once the first chest has been opened.
  int firstCollected = 0;

  void Load();
  void Save() const;
};

}  // namespace game
