#pragma once

#include "engine/async/routine.h"
#include "engine/scene/template.h"
#include "game/data/enums.h"
#include "game/fwd.h"

namespace game {

/// Shields and the magic key, which lie on the map, and the two timed boosters: double gold and the freeze.
class BoosterManager : public Component {
 public:
  Template shieldPrefab;
  Template magicKeyPrefab;
  /// Shown while double gold is applied.
  Ref<SceneObject> vfxCoinShower;
  /// The shield pickups on the map.
  int boosterCount = 0;

  /// Timed boosters go on with the seconds that were left at the last save.
  void SetInfo();
  void Spawn(BoosterType type);

  void UseShield();
  void UseMagicKey();
  void CheckBoosterShieldActive();
  Routine SetX2Gold();
  Routine SetFreezeAI();

 private:
  EnabledRoutine SpawnBoosterRewardOnMap();
  EnabledRoutine UpdateBoosterX2Gold();
  EnabledRoutine UpdateBoosterFreeze();

  Routine _doubleGold;
  Routine _freeze;
};

}  // namespace game
