/*
 * Fires homing bullets at members of other houses inside a watched box, and returns the turret to
 * the pool when its ammunition is spent. Trigger events keep the target list, the update gathers
 * time toward the next shot, and Fire aims, launches a bullet and counts it off. A bullet switches
 * itself off after its flight, which frees it for another shot. SetInfo has to run first, since
 * nothing is in range while attackRange is 0.
 */
#include "game/world/traps/gun_turret.h"

#include "engine/async/tween.h"
#include "engine/core/random.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "game/characters/bots/bot_controller.h"
#include "game/data/object_pool.h"
#include "game/shortcuts.h"
#include "game/world/facing.h"
#include "game/world/game_controller.h"
#include "game/world/traps/trap_stock.h"

namespace game {
namespace {

constexpr float kFlightSeconds = 0.1f;
// Counted from the end of the first move, so a bullet is gone about 0.1 + 0.1 = 0.2 seconds after
// it starts to fly.
constexpr float kBulletLingerSeconds = 0.1f;
constexpr float kPackUpSeconds = 0.5f;
constexpr float kWatchedHeight = 7;
// With a height of 7 the box reaches from 3 - 3.5 = -0.5 to 3 + 3.5 = 6.5.
constexpr Vec3 kWatchedCenter{0, 3, 0};

}  // namespace

void Bullet::OnTickableEnabled() {
  TickableBehaviour::OnTickableEnabled();
  // A hit leaves the collider off, so a reused bullet needs it on again.
  bulletCollider->SetEnabled(true);
}

void Bullet::OnTickableDisabled() {
  TickableBehaviour::OnTickableDisabled();
  // Moves and delayed calls left from this flight would otherwise pull the bullet about, or switch
  // it off, in its next one.
  Tweens::KillOwnedBy(&Object());
}

void Bullet::OnTickableUpdated(float /*dt*/) {
  BulletMove();
  bulletEffect->Stop();
}

void Bullet::BulletMove() {
  // A new move begins in every frame, which is how it follows. The first to end also ends the flight.
  SceneObject* self = &Object();
  Tweens::Move(*self, target->Position() + offsetTarget, kFlightSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(
          [self] { Tweens::DelayedCall(self, kBulletLingerSeconds, [self] { self->SetActive(false); }); });
}

void Bullet::OnTriggerEnter(Collider& other) {
  // A disabled collider also marks a bullet that has already hit, which keeps a second contact
  // from doing damage.
  if (!bulletCollider->IsEnabled() || HouseIdOf(other).value_or(houseId) == houseId) return;
  bulletCollider->SetEnabled(false);
  bulletEffect->Play();
  if (BotController* bot = BotOf(other)) {
    bot->TakeDamage(&Object());
    Log::Info("Bullet hit enemy: {}", other.Object().name);
  } else {
    Root().TakeDamageFromEnemy(Object().Position(), other, &Object());
    Log::Info("Bullet hit player: {}", other.Object().name);
  }
}

void GunTurret::OnValidate() { attackRangeCollider = Object().Find<BoxCollider>(); }

void GunTurret::SetInfo() {
  attackRange = Config().gunAttackRange;
  // The range is half the width: a range of 5 gives a box 10 wide and 10 deep. Its corners lie
  // about 7.1 away, which is why Fire measures the distance again.
  attackRangeCollider->SetSize({2 * attackRange, kWatchedHeight, 2 * attackRange});
  attackRangeCollider->SetCenter(kWatchedCenter);
}

void GunTurret::OnTickableEnabled() {
  TickableBehaviour::OnTickableEnabled();
  quantityBullet = Config().quantityBullet;
  fireEffect->Stop();
  ChangeTxtQuantityBullet();
  // A turret that is used again must not keep targets from its last stand.
  targets.clear();
}

void GunTurret::OnTriggerEnter(Collider& other) {
  if (HouseIdOf(other).value_or(houseId) != houseId) targets.push_back(other.Object());
}

void GunTurret::OnTriggerExit(Collider& other) { RemoveFirst(targets, &other.Object()); }

void GunTurret::OnTickableUpdated(float dt) {
  if (targets.empty()) return;
  // Time gathers only while somebody is in the box, and what has gathered is kept when the box
  // empties.
  delayFire += dt;
  if (delayFire >= Config().gunAttackSpeed && quantityBullet > 0) Fire();
}

void GunTurret::Fire() {
  const Ref<SceneObject> target = GetTarget();
  if (!target || Distance(Object().Position(), target->Position()) > attackRange) return;
  // Reset only once a shot is certain. If the picked target is gone or too far away, the next
  // frame tries again with a new pick.
  delayFire = 0;
  TransformExtensions::LookAtFlat(Object(), target.Get());
  fireEffect->Play();

  Bullet& shot = GetBullet();
  // Owner and target are set before the bullet becomes active, because its first update reads the
  // target and its trigger compares the house.
  shot.houseId = houseId;
  shot.target = target;
  shot.Object().SetLocalPose({firePoint->Position(), firePoint->Rotation()});
  shot.Object().SetActive(true);

  --quantityBullet;
  ChangeTxtQuantityBullet();
  // At zero the update stops calling Fire, so this starts only once per load.
  if (quantityBullet <= 0) PackUp();
}

Ref<SceneObject> GunTurret::GetTarget() const { return Random::Pick(targets); }

Bullet& GunTurret::GetBullet() {
  for (const Ref<Bullet>& spent : bulletPools) {
    if (!spent->Object().IsActive()) return *spent;
  }
  // The pool grows only when every bullet is in flight. The new one stays inactive until Fire has
  // set it up.
  return *bulletPools.emplace_back(bullet.Instantiate({.isActive = false}));
}

void GunTurret::ChangeTxtQuantityBullet() {
  quantityBulletText->text = fmt::format("{}/{}", quantityBullet, Config().quantityBullet);
}

Routine GunTurret::PackUp() {
  co_await RealSeconds(kPackUpSeconds);
  // The position identifies the record to remove, so it is read before the turret goes back to the
  // pool.
  TrapStock::RemovePlaced(WeaponType::GunTurret, Object().Position());
  Pool().DestroyGunTurret(Object());
}

}  // namespace game
