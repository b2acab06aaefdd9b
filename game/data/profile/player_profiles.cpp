/*
 * Keeps the player's progress in memory and tells the screens and listeners when it changes.
 * Construction loads everything, play then changes the fields, and `Save` writes the parts and the
 * plain fields to the store before one flush. Gold and inventory changes also make the upgrade
 * panel check its condition again. Screens and particle effects are looked up on each use and
 * skipped when they do not exist.
 */
#include "game/data/profile/player_profiles.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/platform/preferences.h"
#include "game/data/audio_manager.h"
#include "game/data/game_manager.h"
#include "game/data/profile/player_pref_key.h"
#include "game/data/profile/player_prefs_extension.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/hud/particle_image_controller.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/upgrade/upgrade_panel.h"

namespace game {

using namespace PlayerPrefsExtension;

namespace {

// The profile outlives the game scene, so it may change while there are no screens to tell.
void RecheckUpgrade() {
  if (const UIMainManager* ui = UIMainManager::Instance()) ui->upgradePanel->CheckConditionUpgrade();
}

}  // namespace

// The store is read during construction, so it has to be available by then.
PlayerProfiles::PlayerProfiles() { Load(); }

void PlayerProfiles::ChangeGold(int value) {
  // Spending passes a negative value and skips the sound, the burst and the vibration.
  if (value > 0) {
    PlaySound(SoundType::moneyCollect);
    if (auto* bursts = ParticleImageController::Instance()) bursts->PlayDollaAttaction();
    Game().vibrationData.SetVibra(VibraType::all);
  }
  // The new total has to be in place before the upgrade check and the event, since both may lead
  // to code that reads `Gold`.
  Gold = SaturatingAdd(Gold, value);
  RecheckUpgrade();
  // The event carries the new total, not the change.
  _goldEvent.Gold = Gold;
  Events().Raise(_goldEvent);
}

// `cup` is an amount to add, not a new total. Listeners hear of the total first and of
// `_addCupEvent` after it.
void PlayerProfiles::SetCup(int cup) {
  Cup = SaturatingAdd(Cup, cup);
  if (auto* bursts = ParticleImageController::Instance()) bursts->PlayCupAttaction();
  InitCupEvent();
  Events().Raise(_addCupEvent);
}

void PlayerProfiles::InitCupEvent() {
  _cupChangeEvent.Cup = Cup;
  Events().Raise(_cupChangeEvent);
}

float PlayerProfiles::GetRateGold() const {
  const float bonus = inventoryProfile.goldPercentBonusVehicle + inventoryProfile.goldPercentBonusPet +
                      upgradeBaseLevelProfiles.profit;
  return 1 + boosterProfile.goldRateBooster * bonus;
}

bool PlayerProfiles::HasCollected(MimbletType type) const {
  return std::ranges::find(mimbletUnlock, type) != mimbletUnlock.end();
}

void PlayerProfiles::AddMimbletInventory(MimbletType type) {
  mimbletInventory.push_back(static_cast<int>(type));
  RecheckUpgrade();
  // Another copy of a known kind ends here: the inventory has grown, but `mimbletUnlock`,
  // `latestMimblet` and the count on screen stay as they are.
  if (HasCollected(type)) return;
  mimbletUnlock.push_back(type);
  latestMimblet = static_cast<int>(type);
  if (const UIMainManager* ui = UIMainManager::Instance()) ui->inGamePanel->ChangeTextQuantityMimlbet();
}

void PlayerProfiles::RemoveMimbletInventoryAtIndex(int index) {
  // Finds the first entry with this kind number. Removing 5 from 5, 5, 17 leaves 5, 17, and the
  // kind stays in `mimbletUnlock`.
  const auto entry = std::ranges::find(mimbletInventory, index);
  if (entry == mimbletInventory.end()) {
    Log::Warning("Invalid index when trying to remove from mimbletInventory.");
    return;
  }
  mimbletInventory.erase(entry);
  RecheckUpgrade();
}

void PlayerProfiles::SetRemoveAds(bool value) {
  // Must come before `Save`, which writes the flag from memory.
  IsRemoveAds = value;
  Save();
}

void PlayerProfiles::Load() {
  LoadMimbletInventory();
  LoadMimbletUnlock();
  houseProfile.Load();
  boosterProfile.Load();
  inventoryProfile.Load();
  miniEventProfile.Load();
  outfitProfile.Load();
  upgradeBaseLevelProfiles.Load();

  const auto& store = Use<Preferences>();
  Gold = GetCount(PlayerPrefKey::GOLD, kStartingGold);
  Gem = GetCount(PlayerPrefKey::GEM);
  Cup = GetCount(PlayerPrefKey::CUP);
  // A stored 0 or less becomes 1, and anything above 1000 becomes 1000.
  Rank = std::clamp(store.GetInt(PlayerPrefKey::RANK, kLowestRank), 1, kLowestRank);
  Level = store.GetInt(PlayerPrefKey::LEVEL, 1);
  avaPlayer = store.GetInt(PlayerPrefKey::AVA_PLAYER);
  latestMimblet = store.GetInt(PlayerPrefKey::LATEST_MIMBLETT);
  // Keeps the promise that this always names a defined kind, whatever number was stored.
  if (!MimbletFromNumber(latestMimblet)) latestMimblet = 0;
  getMimbletRatting = store.GetInt(PlayerPrefKey::GET_MIMBLETT_RATTING);
  IsFirstOpenIOSPlatform = GetFlag(PlayerPrefKey::FIRST_OPEN_IOS);
  IsRemoveAds = GetFlag(PlayerPrefKey::NO_ADS);
}

bool PlayerProfiles::Save() const {
  SetListInt(PlayerPrefKey::MIMBLETT_IN_HOUSE, mimbletInventory);
  SaveMimbletUnlock();
  boosterProfile.Save();
  inventoryProfile.Save();
  houseProfile.Save();
  miniEventProfile.Save();
  outfitProfile.Save();
  upgradeBaseLevelProfiles.Save();

  auto& store = Use<Preferences>();
  SetFlag(PlayerPrefKey::FIRST_OPEN_IOS, IsFirstOpenIOSPlatform);
  SetFlag(PlayerPrefKey::NO_ADS, IsRemoveAds);
  store.SetInt(PlayerPrefKey::LEVEL, Level);
  store.SetInt(PlayerPrefKey::GOLD, Gold);
  store.SetInt(PlayerPrefKey::CUP, Cup);
  store.SetInt(PlayerPrefKey::RANK, Rank);
  store.SetInt(PlayerPrefKey::GEM, Gem);
  store.SetInt(PlayerPrefKey::AVA_PLAYER, avaPlayer);
  store.SetInt(PlayerPrefKey::LATEST_MIMBLETT, latestMimblet);
  store.SetInt(PlayerPrefKey::GET_MIMBLETT_RATTING, getMimbletRatting);
  // Comes last, so that one flush covers what the parts and the lines above have written.
  return store.Flush();
}

void PlayerProfiles::LoadMimbletInventory() {
  // Here an absent list and an empty one mean the same: no mimblets in the house.
  mimbletInventory = GetListInt(PlayerPrefKey::MIMBLETT_IN_HOUSE).value_or(std::vector<int>());
}

void PlayerProfiles::LoadMimbletUnlock() {
  // No name reader is passed, so a part that is not a number from 0 to 255 is dropped.
  mimbletUnlock = GetKinds<MimbletType>(PlayerPrefKey::MIMBLETT_UNLOCK);
}

void PlayerProfiles::SaveMimbletUnlock() const { SetKinds(PlayerPrefKey::MIMBLETT_UNLOCK, mimbletUnlock); }

}  // namespace game
