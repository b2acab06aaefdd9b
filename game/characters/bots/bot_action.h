#pragma once

#include "engine/async/routine.h"
#include "game/characters/character_action.h"

namespace game {

/// A bot's body: how it walks and looks, what it carries, and what traps do to it.
class BotAction : public CharacterAction {
 public:
  SexType _SexType = SexType::Man;
  float _ViewRange = 10;
  float _AttackRange = 2;
  Ref<NavAgent> _Agent;
  Ref<BotController> _BotController;
  Ref<PlayerTakeDamage> _SwordGo;
  Ref<Animator> _vehicleAnimator;
  /// The slot whose mimblet it carries.
  Ref<Slot> _StealSlot;

  void SetInfo();
  void SetAnimation();
  void SetAgentSpeedNormal();
  void SetAgentSpeedSteal();
  /// The pad that locks its house, or null.
  SceneObject* LockHouse() const;

  void StealMimblet(Slot& slot);
  /// Makes what it carries its own, in that slot.
  void PutDown(Slot& slot);
  void RestoreStealSlot();

  /// The tree does the rest of a bear trap's stun, and ends it with `StunComplete`.
  Routine StunAsync();
  void StunComplete();
  Routine TriggerSpikeTrap();

 private:
  void OnValidate() override;
  SexType Sex() const override { return _SexType; }
  void SetMoveByVehicle();
  void Hold(Ref<Slot> slot);
  bool ShowStun();
};

}  // namespace game
