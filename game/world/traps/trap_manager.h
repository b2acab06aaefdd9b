#pragma once

#include "engine/async/routine.h"
#include "engine/scene/template.h"
#include "game/data/enums.h"
#include "game/fwd.h"

namespace game {

/// Puts traps on the map, for the player and for the bots' houses, and keeps trap pickups coming.
class TrapManager : public Component {
 public:
  /// A trap's origin lies this far below the ground.
  static constexpr float kSinkDepth = 0.3f;

  Template bearTrapPrefab;
  Template spikeTrapPrefab;
  Template gunTurretPrefab;
  /// The trap pickups on the map.
  int trapCount = 0;

  void SetInfo();
  WeaponType GetRandomTrapType() const;
  /// Stands a trap there for the house of that id.
  void Place(WeaponType type, Vec3 position, int id);
  /// The same with one of the player's traps, which is used up and remembered.
  void PlaceTrap(WeaponType type, Vec3 position, int id);
  /// Puts a pickup on the map, if there is room for one.
  void Spawn(WeaponType type);

 private:
  void InitTrapUsed();
  EnabledRoutine SpawnTrapRewardOnMap();
  void UseTrap(WeaponType type);
  void AddTrapToListUsed(WeaponType type, Vec3 position);
};

}  // namespace game
