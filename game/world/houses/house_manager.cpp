/*
 * Prepares the row of houses and moves bots into some of them. `SetInfo` labels the houses, builds
 * the weighted pickers and, except on iOS, starts a routine that settles one bot a frame, each
 * with an outfit, perhaps a vehicle and a pet, and a few mimblets. Traps follow once all bots are
 * in, because they go only to houses listed in `botHouseIds`. The behavior trees are enabled by
 * `StartBots`, and full-screen ads pause them and the agents until the ad closes.
 */
#include "game/world/houses/house_manager.h"

#include "engine/behavior/behavior_tree.h"
#include "engine/navigation/nav_agent.h"
#include "framework/core/event_manager.h"
#include "framework/core/extensions/list_extensions.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/companions/pet_controller.h"
#include "game/data/game_events.h"
#include "game/data/object_pool.h"
#include "game/shortcuts.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot.h"
#include "game/world/houses/unlock_floor_reward.h"
#include "game/world/locks/house_door.h"
#include "game/world/mimblets/mimblet_monster.h"

namespace game {
namespace {

// Both ends of these ranges can occur. The draws add one to the upper value because
// `Random::Range` leaves its upper bound out.
constexpr int kFewestBots = 6;
constexpr int kMostBots = 7;
constexpr int kFewestStartingMimblets = 3;
constexpr int kMostStartingMimblets = 5;

/// Row i of the table weighs value i of the enumeration.
template <class Kind, class Row>
WeightedRandomizer<Kind> PickerFrom(const std::vector<Row>& rows) {
  WeightedRandomizer<Kind> picker(enumCount<Kind>);
  // Rows are matched by position, so a table must be in the order of the enumeration and have a
  // row for each value; `at` throws if it is too short.
  for (const Kind kind : enumValues<Kind>) picker.AddOrUpdateValue(kind, rows.at(IndexOf(kind)).Rate);
  return picker;
}

// A Fisher-Yates shuffle of a copy. `houseList` itself must keep its order, because `HouseAt` uses
// a `houseID` as an index into it.
std::vector<Ref<House>> InRandomOrder(std::vector<Ref<House>> houses) {
  for (int i = std::ssize(houses) - 1; i > 0; --i) std::swap(houses[i], houses[Random::Range(0, i + 1)]);
  return houses;
}

// Overrides what `FloorManager::SetInfo` took from the player's profile, so a bot starts with the
// ground floor only, even if the player has unlocked the second.
void SealSecondFloor(House& house) {
  house.SecondFloor().SetUnlocked(false);
  house.SecondFloor().houseDoor->SetWallLockActive(true);
  for (const Ref<FloorManager>& floor : house.floors) floor->houseDoor->SetWallLockLayerBot();
}

}  // namespace

void HouseManager::OnEnable() {
  Events().AddListener<OpenInterAdsEvent>(this, &HouseManager::OpenInterAdsCallback);
  Events().AddListener<CloseInterAdsEvent>(this, &HouseManager::CloseInterAdsCallback);
}

void HouseManager::OnDisable() {
  Events().RemoveListener<OpenInterAdsEvent>(this, &HouseManager::OpenInterAdsCallback);
  Events().RemoveListener<CloseInterAdsEvent>(this, &HouseManager::CloseInterAdsCallback);
}

void HouseManager::SetInfo(int playerHouse) {
  for (const Ref<House>& house : houseList) {
    const bool isPlayers = house->houseID == playerHouse;
    house->myHouseTxt->SetActive(isPlayers);
    house->unlockFloorReward->Object().SetActive(isPlayers);
    // Ids start at 0 and labels at 1, so house 0 is shown as number 1. A bot that moves in
    // replaces the label with its own name.
    house->SetInfo(isPlayers ? "我的房子" : fmt::format("房子 {}", house->houseID + 1), isPlayers);
  }
  // All pickers are filled before `SpawnBot` is started, which draws from them for each bot.
  InitVehicleRandomizer();
  InitBotRandomizer();
  IniPetRandomizer();
  InitMimbletWeightedRandomizer();
  InitBotMimbletWeightedRandomizer();
  if (!Config().is_ios) SpawnBot(playerHouse);
}

void HouseManager::InitVehicleRandomizer() {
  vehicleRandomizer = PickerFrom<VehicleType>(Game().rawAIVehicle.rawAIVehicles);
}

void HouseManager::InitBotRandomizer() {
  botRandomizer = PickerFrom<CharacterType>(Game().rawAIOutfit.rawAIOutfits);
}

void HouseManager::IniPetRandomizer() { petRandomizer = PickerFrom<PetType>(Game().rawAIPetData.rawAIPets); }

// Fills the picker from which `SpawnMimblet` stocks the bots' houses. `mimbletRandomizer` is
// filled by the next method, from the other table.
void HouseManager::InitMimbletWeightedRandomizer() {
  mimbletBotRandomizer = PickerFrom<MimbletType>(Game().rawBotMimbletData.rawBotMimblets);
}

void HouseManager::InitBotMimbletWeightedRandomizer() {
  mimbletRandomizer = PickerFrom<MimbletType>(Game().rawMimbletData.rawMimblets);
}

Routine HouseManager::SpawnBot(int playerHouse) {
  co_await NextFrame();
  std::vector<Ref<House>> homes = InRandomOrder(houseList);
  std::erase_if(homes, [&](const Ref<House>& house) { return house->houseID == playerHouse; });
  // With nine houses left, six or seven are kept. The `min` stops `resize` from growing a shorter
  // list with empty references.
  homes.resize(std::min<std::size_t>(homes.size(), Random::Range(kFewestBots, kMostBots + 1)));
  co_await NextFrame();

  auto& names = Game().rawNameAiData.rawNameAiCollections;
  // Shuffles the shared table in place. Each bot then takes the row at its own index, so no row is
  // used twice, and there must be at least as many rows as homes.
  ArrayAndListExtensions::ShuffleList(names);
  for (std::size_t i = 0; i < homes.size(); ++i) {
    MoveIn(*homes[i], names.at(i).Name);
    co_await NextFrame();
  }
  // Has to come after the loop, since a house that is not yet in `botHouseIds` would get no traps.
  SpawnTrap();
}

void HouseManager::MoveIn(House& house, const std::string& name) {
  const Vec3 doorstep = house.GetPlayerPoint();
  const CharacterType outfit = botRandomizer.GetRandom();
  BotController& bot = Pool().InstantiateBotController(outfit, doorstep);
  bot.Object().name = fmt::format("{} (_{})", name, outfit);
  bot.SetInfo(house.houseID, name);
  bot.Object().SetParent(botParent.Get());
  house.SetHouseName(name);
  // The two lists grow together, so the same index means the same bot in both.
  botLists.push_back(bot);
  botHouseIds.push_back(house.houseID);

  // `None` is an ordinary result of the draw and leaves the bot on foot.
  if (const VehicleType vehicle = vehicleRandomizer.GetRandom(); vehicle != VehicleType::None) {
    bot.Mount(vehicle, Pool().InstantiateBotVehicle(vehicle, doorstep));
  }
  // The draw is 0 or 1, so about half of the bots get a pet.
  if (Random::Range(0, 2) == 0) {
    PetController& pet = Pool().InstantiatePet(petRandomizer.GetRandom(), Vec3(0));
    pet.owner = bot.Object();
    pet.OnPet();
  }
  // Not awaited: the mimblets arrive one a second while the next bots are already moving in.
  SpawnMimblet(house.houseID);
  // Bots come one a frame, so on a slow machine the last ones come after the start.
  if (_haveBotsStarted) bot._behaviorTree->Enable();
}

Routine HouseManager::SpawnMimblet(int houseId) {
  const int count = Random::Range(kFewestStartingMimblets, kMostStartingMimblets + 1);
  SealSecondFloor(HouseAt(houseId));
  co_await NextFrame();
  for (int i = 0; i < count; ++i) {
    // The slot is looked up anew each time, because the house may have changed during the wait. A
    // full house ends the routine early.
    Slot* slot = HouseAt(houseId).FindFreeSlot();
    if (!slot) co_return;
    const MimbletType kind = mimbletBotRandomizer.GetRandom();
    // A draw of `None` still uses up a turn, so a count of 4 with one `None` places three
    // mimblets.
    if (kind != MimbletType::None) slot->Populate(kind, *mimbletBotParent);
    co_await Seconds(1);
  }
}

void HouseManager::SpawnTrap() {
  for (const Ref<House>& house : houseList) {
    if (Contains(botHouseIds, house->houseID)) house->InitTrapInHouse();
  }
}

// Gives null for a house without a bot, such as the player's own, so callers have to check.
BotController* HouseManager::FindBotByHouseId(int targetHouseId) const {
  const auto bot =
      std::ranges::find(botLists, targetHouseId, [](const auto& each) { return each->_houseId; });
  return bot == botLists.end() ? nullptr : bot->Get();
}

House* HouseManager::GetRandomUnlockedHouseWithMimblet(int excludedHouseId) const {
  std::vector<House*> targets;
  for (const Ref<House>& house : houseList) {
    if (house->houseID != excludedHouseId && house->IsUnlocked() && house->HasMimblet()) {
      targets.push_back(house.Get());
    }
  }
  return ArrayAndListExtensions::RandomElement(targets);
}

void HouseManager::StartBots() {
  // Remembered for bots that are still to come: `MoveIn` reads it and enables their trees itself.
  _haveBotsStarted = true;
  for (const Ref<BotController>& bot : botLists) bot->_behaviorTree->Enable();
}

void HouseManager::ShowIce(bool isShown) {
  for (const Ref<BotController>& bot : botLists) {
    if (bot && bot->_IceFloorFx) bot->_IceFloorFx->SetActive(isShown);
  }
}

void HouseManager::OpenInterAdsCallback() {
  for (const Ref<BotController>& bot : botLists) {
    // Pausing the tree only stops new decisions. The agent is stopped as well, or it could walk on
    // along the path it already has.
    bot->_botAction->_Agent->SetStopped(true);
    bot->_behaviorTree->Pause();
  }
}

void HouseManager::CloseInterAdsCallback() {
  // The agents are released before the trees resume, so that a first order to move does not meet a
  // stopped agent.
  for (const Ref<BotController>& bot : botLists) bot->_botAction->_Agent->SetStopped(false);
  StartBots();
}

}  // namespace game
