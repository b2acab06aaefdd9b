#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/scene/template.h"
#include "framework/core/tickable_behaviour.h"
#include "game/fwd.h"

namespace game {

/// A shot that homes in on its target, and hits at most once.
class Bullet : public TickableBehaviour {
 public:
  /// From the target's feet to where it aims.
  Vec3 offsetTarget{0, 1.6f, 0};
  Ref<ParticleSystem> bulletEffect;
  Ref<Collider> bulletCollider;
  int houseId = 0;
  Ref<SceneObject> target;

  void OnTickableEnabled() override;
  void OnTickableDisabled() override;
  void OnTickableUpdated(float dt) override;

 private:
  void OnTriggerEnter(Collider& other) override;
  void BulletMove();
};

/// Shoots at whoever of another house is near, until it is out of bullets.
class GunTurret : public TickableBehaviour {
 public:
  TemplateOf<Bullet> bullet;
  Ref<SceneObject> firePoint;
  Ref<ParticleSystem> fireEffect;
  Ref<WorldText> quantityBulletText;
  Ref<BoxCollider> attackRangeCollider;
  int houseId = 0;

  /// Fits the watched box to the range.
  void SetInfo();
  void OnTickableEnabled() override;
  void OnTickableUpdated(float dt) override;

 private:
  void OnValidate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void Fire();
  Ref<SceneObject> GetTarget() const;
  Bullet& GetBullet();
  void ChangeTxtQuantityBullet();
  Routine PackUp();

  std::vector<Ref<Bullet>> bulletPools;
  std::vector<Ref<SceneObject>> targets;
  /// Seconds gathered toward the next shot.
  float delayFire = 0;
  int quantityBullet = 0;
  float attackRange = 0;
};

}  // namespace game
