#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/scene/template.h"
#include "framework/core/weighted_randomizer.h"
#include "game/data/enums.h"
#include "game/data/mimblet_type.h"
#include "game/fwd.h"

namespace game {

/// The row of houses, and the bots that live in them.
class HouseManager : public Component {
 public:
  // How the row is laid out, for whoever builds the scene.
  Template housePrefab;
  int housePerSide = 5;
  float spacingX = 10;
  float offsetZ = 8;
  float offsetY = 2;
  Vec3 center{0};

  Ref<SceneObject> botParent;
  Ref<SceneObject> mimbletBotParent;
  /// A house's place in this list is its `houseID`.
  std::vector<Ref<House>> houseList;
  /// The bots in the order in which they came, and their houses.
  std::vector<Ref<BotController>> botLists;
  std::vector<int> botHouseIds;

  void SetInfo(int playerHouse);

  House& HouseAt(int houseId) const { return *houseList.at(houseId); }
  BotController* FindBotByHouseId(int targetHouseId) const;
  /// A house worth robbing, or null.
  House* GetRandomUnlockedHouseWithMimblet(int excludedHouseId) const;

  void StartBots();
  void BotFreeze() { ShowIce(true); }
  void BotUnFreeze() { ShowIce(false); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void InitVehicleRandomizer();
  void InitBotRandomizer();
  void IniPetRandomizer();
  void InitMimbletWeightedRandomizer();
  void InitBotMimbletWeightedRandomizer();

  Routine SpawnBot(int playerHouse);
  void MoveIn(House& house, const std::string& name);
  Routine SpawnMimblet(int houseId);
  void SpawnTrap();

  void ShowIce(bool isShown);
  void OpenInterAdsCallback();
  void CloseInterAdsCallback();

  WeightedRandomizer<CharacterType> botRandomizer;
  WeightedRandomizer<PetType> petRandomizer;
  WeightedRandomizer<VehicleType> vehicleRandomizer;
  WeightedRandomizer<MimbletType> mimbletRandomizer;
  WeightedRandomizer<MimbletType> mimbletBotRandomizer;
  bool _haveBotsStarted = false;
};

}  // namespace game
