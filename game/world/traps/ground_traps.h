#pragma once

#include "engine/async/routine.h"
#include "game/data/enums.h"
#include "game/fwd.h"

namespace game {

/// A trap that catches whoever of another house steps on it. Once sprung it stays a moment, and still
/// catches.
class GroundTrap : public Component {
 public:
  /// What can be seen of it. It may have an animator, which gets the trigger "isSprung".
  Ref<SceneObject> trapRenderer;
  int houseId = 0;

  void Arm(int ownerHouseId);
  /// The player sees only the player's own traps.
  void SetTrapVisibility();

 protected:
  GroundTrap(WeaponType kind, float lingerSeconds) : _kind(kind), _lingerSeconds(lingerSeconds) {}

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine Spring();
  void TellOwner();

  virtual void CatchPlayer() = 0;
  virtual void CatchBot(BotAction& bot) = 0;
  virtual void Vanish() = 0;

  WeaponType _kind;
  float _lingerSeconds;
  bool _isSprung = false;
};

/// Stuns.
class BearTrap : public GroundTrap {
 public:
  BearTrap() : GroundTrap(WeaponType::BearTrap, 3) {}

 private:
  void CatchPlayer() override;
  void CatchBot(BotAction& bot) override;
  void Vanish() override;
};

/// Sends its victim home.
class SpikeTrap : public GroundTrap {
 public:
  SpikeTrap() : GroundTrap(WeaponType::SpikeTrap, 0.5f) {}

 private:
  void CatchPlayer() override;
  void CatchBot(BotAction& bot) override;
  void Vanish() override;
};

}  // namespace game
