/*
 * Describes how smoke, traps, prizes, pets and vehicles are put together, and files these
 * descriptions in the object pool. Each template is a name and a function that dresses a root
 * object, so nothing is built while the pool is being filled. The builders add components, models
 * and child objects to that root and point the game component's fields at them. Pets and vehicles
 * come from the exhibits table, whereas traps and prizes are listed here in code.
 */
#include "content/items/exhibits.h"
#include "content/items/items.h"
#include "content/items/pickup_parts.h"
#include "engine/effects/particle_system.h"
#include "engine/models/model_renderer.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_mover.h"
#include "engine/text/world_text.h"
#include "game/characters/companions/pet_controller.h"
#include "game/characters/companions/vehicle_controller.h"
#include "game/data/game_manager.h"
#include "game/layers.h"
#include "game/world/boosters/booster_reward.h"
#include "game/world/effects/effect.h"
#include "game/world/pickups/progress_reward.h"
#include "game/world/traps/ground_traps.h"
#include "game/world/traps/gun_turret.h"
#include "game/world/traps/trap_manager.h"
#include "game/world/traps/trap_reward.h"

namespace content {
namespace {

/// A vehicle's body is hardly wider than its rider, so that it fits through every door.
constexpr float kVehicleRadius = 0.6f;
constexpr float kVehicleHeight = 2.4f;
constexpr Vec3 kRiderLookAt{0, 1.6f, 0};
constexpr Figure kVehicleFigure{.shadowRadius = 1.3f, .drawDistance = 110};

constexpr Figure kPetFigure{.shadowRadius = 0.5f, .drawDistance = 55};
constexpr float kPetAcceleration = 60;

constexpr Figure kTrapFigure{.height = TrapManager::kSinkDepth + 0.03f, .drawDistance = 60};
constexpr Vec3 kTrapTriggerSize{1.5f, 1.2f, 1.5f};
// Heights on a turret count from the foot of its raised model: the muzzle is 1.2 above that and
// the label 2.6.
constexpr Vec3 kMuzzle{0, kTrapFigure.height + 1.2f, 1.4f};
constexpr Vec3 kAmmunitionLabel{0, kTrapFigure.height + 2.6f, 0};
constexpr float kAmmunitionLabelSize = 0.5f;
constexpr float kBulletRadius = 0.35f;

constexpr Figure kPrizeFigure{.scale = 1.15f, .height = 0.2f, .shadowRadius = 0.5f, .drawDistance = 100};
constexpr float kPrizeRing = 3.6f;
constexpr float kPrizeHeight = 3.4f;
/// Under the prize, where it shows from every side.
constexpr Vec3 kPrizeVideoMark{0, 0.4f, 0};
constexpr Color kTrapColor = Color::Hex(0xFF8A3C);
constexpr Color kBoosterColor = Color::Hex(0x5CC8FF);

// The effect does not start when its object is enabled, so whoever keeps the returned reference
// has to play it.
ParticleSystem& AddIdleEffect(SceneObject& object, std::string_view effect) {
  auto& particles = object.Add<ParticleSystem>(effect);
  particles.playsOnEnable = false;
  return particles;
}

// The type set here is also the key under which AddItemTemplates files this template, so the two
// must change together.
void BuildSmoke(SceneObject& root) {
  auto& effect = root.Add<Effect>();
  effect.effectType = EffectType::vfx_Smoke;
  effect.particleSystem = AddIdleEffect(root, "smoke");
  effect.seftDestroy = true;
  effect.waitToDestroyTime = 0.5f;
}

// The seat is looked up when a vehicle is built, not when its template is added, and the kind must
// have an entry in the dictionary.
void BuildVehicle(SceneObject& root, const Exhibit<VehicleType>& exhibit) {
  root.SetLayer(Layer::Vehicle);
  root.Add<CharacterMover>(kVehicleRadius, kVehicleHeight);
  // The player sits just where a bot does.
  const Vec3 seat = Config().vehicleBotPostionDict.at(exhibit.kind);

  auto& vehicle = root.Add<VehicleController>();
  vehicle._vehicleType = exhibit.kind;
  vehicle._GroundCheckConfig.GroundLayers = {Layer::Default, Layer::Slim};
  vehicle._playerPos = root.AddChild("Seat", seat);
  // The look-at point rises with the seat but ignores its sideways offset: a seat at a height of
  // 0.5 puts it at 2.1.
  vehicle._lookAtPoint = root.AddChild("LookAt", kRiderLookAt + kUp * seat.y);
  AddFigure(root, exhibit.model, kVehicleFigure);
}

void BuildPet(SceneObject& root, const Exhibit<PetType>& exhibit) {
  root.Add<NavAgent>().acceleration = kPetAcceleration;
  AddFigure(root, exhibit.model, kPetFigure);
  root.Add<PetController>().petType = exhibit.kind;
}

// Takes the trap through its base class, so that one function serves both ground traps. The root
// is reached through the component, which must therefore be on its object already.
void BuildGroundTrap(GroundTrap& trap, std::string_view model) {
  SceneObject& root = trap.Object();
  // The box is 1.2 high and centred 0.6 above the sink depth, so its bottom lies kSinkDepth above
  // the root, 0.03 below the foot of the model.
  const Vec3 center = kUp * (TrapManager::kSinkDepth + kTrapTriggerSize.y / 2);
  root.Add<BoxCollider>(kTrapTriggerSize, center, ColliderRole::Trigger);
  trap.trapRenderer = AddFigure(root, model, kTrapFigure).Object();
}

void BuildBullet(SceneObject& root) {
  root.Add<ModelRenderer>("items/bullet");
  auto& bullet = root.Add<Bullet>();
  bullet.bulletCollider = root.Add<SphereCollider>(kBulletRadius, Vec3(0), ColliderRole::Hitbox);
  bullet.bulletEffect = AddIdleEffect(root.AddChild("Hit"), "bullet_hit");
}

void BuildGunTurret(SceneObject& root) {
  root.Add<BoxCollider>(Vec3(1), Vec3(0), ColliderRole::Trigger);
  AddFigure(root, "items/gun_turret", kTrapFigure);
  auto& turret = root.Add<GunTurret>();
  turret.bullet = {"Bullet", BuildBullet};
  turret.firePoint = root.AddChild("Muzzle", kMuzzle);
  // The flash sits on the muzzle, so `firePoint` has to be set first.
  turret.fireEffect = AddIdleEffect(*turret.firePoint, "muzzle_flash");
  turret.quantityBulletText =
      root.AddChild("Ammunition", kAmmunitionLabel).Add<WorldText>("", kAmmunitionLabelSize);
}

/// A trap or booster that hovers over its ring.
struct Prize {
  // The template's function keeps copies of these bare pointers, so the text must outlive the
  // pool; string literals do.
  const char* model;
  const char* name;
  const char* use;
};

// The member pointer lets one template serve both rewards, which store their kind under different
// names.
template <class Reward, class Kind>
TemplateOf<Reward> PrizeTemplate(Kind Reward::*field, Kind kind, Color color, Prize prize) {
  return {fmt::format("{}Reward", kind), [=](SceneObject& root) {
            // AddPad leaves the counter at the rim, 1.8 out along z; this moves it to the middle
            // of the ring.
            AddPad(root, kPrizeRing, color).txtInfoReward->Object().SetLocalPosition(kPrizeVideoMark);
            AddFigure(root, prize.model, kPrizeFigure);
            AddSparkles(root, kPrizeHeight, kWhite);
            AddCaption(root, kPrizeHeight, prize.name, kWhite, prize.use);
            root.Add<Reward>().*field = kind;
          }};
}

void AddPrizes(ObjectPool& pool) {
  const auto addTrap = [&](WeaponType kind, Prize prize) {
    pool._TrapReward[kind] = PrizeTemplate(&TrapReward::weaponType, kind, kTrapColor, prize);
  };
  addTrap(WeaponType::BearTrap, {"items/prizes/bear_trap", "Bear Trap", "Stuns a thief"});
  addTrap(WeaponType::SpikeTrap, {"items/prizes/spike_trap", "Spike Trap", "Sends a thief home"});
  addTrap(WeaponType::GunTurret, {"items/prizes/gun_turret", "Gun Turret", "Shoots at thieves"});

  const auto addBooster = [&](BoosterType kind, Prize prize) {
    pool._Booster[kind] = PrizeTemplate(&BoosterReward::boosterType, kind, kBoosterColor, prize);
  };
  addBooster(BoosterType::Shield, {"items/prizes/shield", "Shield", "Blocks one hit"});
  addBooster(BoosterType::MagicKey, {"items/prizes/magic_key", "Magic Key", "Opens a locked house"});
}

void AddCompanions(ObjectPool& pool) {
  const Exhibits exhibits = LoadExhibits();
  for (const auto& vehicle : exhibits.vehicles) {
    const std::string name(NameOf(vehicle.kind));
    // The exhibit is captured by value, because the list it comes from is gone when this function
    // returns.
    pool._Vehicles[vehicle.kind] = {name, [vehicle](SceneObject& root) { BuildVehicle(root, vehicle); }};
    // A bot's vehicle is the model alone, with no mover and no controller.
    pool._BotVehicles[vehicle.kind] = {
        "Bot" + name, [vehicle](SceneObject& root) { AddFigure(root, vehicle.model, kVehicleFigure); }};
  }
  for (const auto& pet : exhibits.pets) {
    pool._Pets[pet.kind] = {std::string(NameOf(pet.kind)), [pet](SceneObject& root) { BuildPet(root, pet); }};
  }
}

}  // namespace

void AddItemTemplates(ObjectPool& pool) {
  pool._Effects[EffectType::vfx_Smoke] = {"Smoke", BuildSmoke};
  pool._BearTrap = {"BearTrap",
                    [](SceneObject& root) { BuildGroundTrap(root.Add<BearTrap>(), "items/bear_trap"); }};
  pool._SpikeTrap = {"SpikeTrap",
                     [](SceneObject& root) { BuildGroundTrap(root.Add<SpikeTrap>(), "items/spike_trap"); }};
  pool._GunTurret = {"GunTurret", BuildGunTurret};
  AddPrizes(pool);
  AddCompanions(pool);
}

}  // namespace content
