#pragma once

namespace game {

struct RawMimblet;
struct RawMimbletRateByLuck;

/// The level of the player's house, and the sum of what its upgrades have granted.
struct UpgradeBaseLevelProfiles {
  float profit = 0;         ///< Added to the gold rate: 0.1 is ten percent.
  float bonusLockTime = 0;  ///< Seconds.
  float luck = 0;
  float offlineEarn = 0;
  int houseLevel = 1;

  /// The tier that `luck` has reached. Null when the table is empty.
  const RawMimbletRateByLuck* GetRawMimbletRateByLuck() const;
  /// A kind's weight on the road under that tier.
  int CaculateRateByLuck(const RawMimblet& raw) const;

  void Load();
  void Save() const;
};

}  // namespace game
