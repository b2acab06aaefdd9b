#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/scene/template.h"
#include "framework/core/weighted_randomizer.h"
#include "game/data/mimblet_type.h"
#include "game/fwd.h"

namespace game {

/// Keeps mimblets walking down the road, and puts the stored ones back into the player's house at the start.
class MimbletSpawnManager : public Component {
 public:
  Ref<SceneObject> spawnPoint;
  /// The exit.
  Ref<SceneObject> targetPoint;
  Ref<SceneObject> mimbletParent;
  // How the road markers are laid out, for whoever builds the scene.
  Template roadObjectPrefab;
  int numberOfObjects = 10;
  Vec3 offsetPerObject{0};
  /// The road markers. The road starts out with one mimblet at each.
  std::vector<Ref<SceneObject>> spawnedObjects;
  /// The mimblets on the road.
  std::vector<Ref<MimbletMonster>> mimblets;

  void SetInfo();
  /// Weighs the kinds anew, by the player's luck.
  void InitMimbletWeightedRandomizer();
  void RemoveMimblet(const MimbletMonster& target);
  /// What a bot would buy: the newest mimblet on the stretch where bots shop, or null.
  MimbletMonster* GetNearestMimbletToSpawnPoint() const;
  void DestroyAllSpawnedObjects();

 private:
  Routine LoadMimbletInventory();
  void InitMimbletLegendRandomizer();
  Routine SpawnRoutine();
  Routine SpawnMimbletInit();
  Routine SpawnMimblet();

  MimbletType DrawOrdinaryKind() const;
  MimbletType DrawNextKind();
  void SendDownTheRoad(MimbletMonster& mimblet);

  WeightedRandomizer<MimbletType> mimbletTypeRandomizer;
  WeightedRandomizer<MimbletType> mimbletTypeLegendRandomizer;
  WeightedRandomizer<MimbletType> mimbletTypeMythicRandomizer;
  float spawnInterval = 3;
};

}  // namespace game
