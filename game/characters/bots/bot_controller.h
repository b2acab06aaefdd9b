#pragma once

#include <string>

#include "engine/async/routine.h"
#include "engine/core/math.h"
#include "framework/core/tickable_behaviour.h"
#include "game/characters/target.h"
#include "game/data/enums.h"

namespace game {

/// A rival: who it is, what it has in mind, and how it takes a hit. Its behaviour tree decides what it does.
class BotController : public TickableBehaviour, public ITarget {
 public:
  CharacterType _characterType = CharacterType::Default;
  Ref<BehaviorTree> _behaviorTree;
  Ref<BotAction> _botAction;
  Ref<WorldText> _nameTxt;
  /// Where a carried mimblet sits.
  Ref<SceneObject> _mimbletPoint;
  Ref<SceneObject> _IceFloorFx;
  float knockbackDistance = 13;
  float knockbackDuration = 0.4f;

  int _houseId = 0;
  Ref<SceneObject> _vehicle;
  VehicleType _vehicleType = VehicleType::None;

  // What its tasks tell each other.
  Ref<ITarget> _attackTarget;
  bool _isReturningToLock = false;
  bool _canBuyMimblet = false;
  bool _canStealMimblet = false;
  bool _isStunned = false;

  void SetInfo(int houseId, const std::string& name);
  /// Seats it on a vehicle's model for good.
  void Mount(VehicleType type, SceneObject& vehicle);
  void SetVehicle(Ref<SceneObject> vehicle) { _vehicle = vehicle; }
  void SetAttackTarget(Ref<ITarget> target) { _attackTarget = target; }
  /// The object of its rig.
  SceneObject& GetMeshTransform() const;

  House& Home() const;
  /// Whether a normal lock runs at its house.
  bool CheckHouseLocked() const;
  void SendHome();
  Routine KnockbackAsync(Vec3 direction);

  void OnTickableUpdated(float dt) override;
  SceneObject* TargetGameObject() const override { return &Object(); }
  bool IsHitAttack() const override;
  void SetHitAttack(bool isHit) override;
  void TakeDamage(SceneObject* attacker) override;

 private:
  void OnValidate() override;

  bool isBeingKnockedBack = false;
};

}  // namespace game
