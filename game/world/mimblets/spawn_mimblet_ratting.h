#pragma once

#include "engine/async/routine.h"
#include "game/data/mimblet_type.h"
#include "game/fwd.h"

namespace game {

/// Gives the player one free mimblet in the life of a save, and decides which purchases ask for a rating.
class SpawnMimbletRatting : public Component {
 public:
  void SetInfo();
  void CheckBuyMimbletRatting(const MimbletMonster& mimblet);

 private:
  EnabledRoutine SpawnMimblet();
  Routine Spawn(MimbletType type);

  /// Ordinary purchases since the launch or the last prompt that they caused.
  int mimbletCount = 0;
};

}  // namespace game
