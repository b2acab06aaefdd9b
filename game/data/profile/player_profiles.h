#pragma once

#include <vector>

#include "game/data/game_events.h"
#include "game/data/mimblet_type.h"
#include "game/data/profile/booster_profiles.h"
#include "game/data/profile/inventory_profiles.h"
#include "game/data/profile/milestone_profiles.h"
#include "game/data/profile/outfit_profiles.h"
#include "game/data/profile/upgrade_base_level_profiles.h"

namespace game {

/// The player's whole progress. It changes in memory, and reaches the preference store with `Save`.
class PlayerProfiles {
 public:
  static constexpr int kStartingGold = 50;
  static constexpr int kLowestRank = 1000;

  int Level = 1;
  int Gold = kStartingGold;  ///< Change it through `ChangeGold`.
  int Gem = 0;
  int Cup = 0;  ///< Change it through `SetCup`.
  int Rank = kLowestRank;
  int avaPlayer = 0;          ///< 0 the man, 1 the woman.
  int getMimbletRatting = 0;  ///< 1 once the rating gift has been handed out.
  bool IsFirstOpenIOSPlatform = false;
  bool IsRemoveAds = false;

  BoosterProfiles boosterProfile;
  InventoryProfiles inventoryProfile;
  HouseProfile houseProfile;
  MiniEventProfile miniEventProfile;
  OutfitProfiles outfitProfile;
  UpgradeBaseLevelProfiles upgradeBaseLevelProfiles;

  /// The kind of every mimblet in the house. Read an entry with `MimbletFromNumber`: it may name no kind.
  std::vector<int> mimbletInventory;
  /// Every kind that the player has ever owned. May hold undefined values.
  std::vector<MimbletType> mimbletUnlock;
  /// The newest of those; always a defined `MimbletType`.
  int latestMimblet = 0;

  /// Loads what is stored.
  PlayerProfiles();

  void Load();
  /// Writes everything and flushes the store. False when the file could not be written.
  bool Save() const;

  /// Adds to the gold. Whoever spends checks first that the player can pay.
  void ChangeGold(int value);
  /// Adds to the cups.
  void SetCup(int cup);
  /// What a slot's income is multiplied by.
  float GetRateGold() const;

  bool HasCollected(MimbletType type) const;
  /// The cups for a new kind are the caller's to give, before this.
  void AddMimbletInventory(MimbletType type);
  /// Takes out one mimblet. `index` is the number of its kind, not a position.
  void RemoveMimbletInventoryAtIndex(int index);

  /// Saves the whole profile at once, so that a crash cannot take a purchase back. Pay its gold first.
  void SetRemoveAds(bool value);

  int GetCup() const { return Cup; }
  int GetRank() const { return Rank; }
  void SetRank(int rank) { Rank = rank; }
  bool GetRemoveAds() const { return IsRemoveAds; }
  bool GetFirstOpenIosPlatform() const { return IsFirstOpenIOSPlatform; }
  void SetFirstOpenIosPlatform(bool value) { IsFirstOpenIOSPlatform = value; }

 private:
  void InitCupEvent();
  void LoadMimbletInventory();
  void LoadMimbletUnlock();
  void SaveMimbletUnlock() const;

  // Raised again and again, so that no listener is told an old total when another has changed it meanwhile.
  GoldEvent _goldEvent;
  CupChangeEvent _cupChangeEvent;
  AddCupEvent _addCupEvent;
};

}  // namespace game
