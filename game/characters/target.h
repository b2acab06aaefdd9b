#pragma once

#include "engine/scene/component.h"
#include "game/fwd.h"

namespace game {

/// Anything that can be attacked.
class ITarget {
 public:
  /// What attackers make for and aim at.
  virtual SceneObject* TargetGameObject() const = 0;
  /// Whether it is reeling from a hit. A weapon does not hit it again meanwhile.
  virtual bool IsHitAttack() const = 0;
  virtual void SetHitAttack(bool isHit) = 0;
  virtual void TakeDamage(SceneObject* attacker);

 protected:
  ~ITarget() = default;
};

/// A practice dummy: it can be aimed at, and nothing hurts it.
class TestEnemy : public Component, public ITarget {
 public:
  SceneObject* TargetGameObject() const override { return &Object(); }
  bool IsHitAttack() const override { return _isHit; }
  void SetHitAttack(bool isHit) override { _isHit = isHit; }
  void TakeDamage(SceneObject* /*attacker*/) override {}

 private:
  bool _isHit = false;
};

}  // namespace game
