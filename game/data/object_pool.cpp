/*
 * Hands out the objects that the game makes at run time, in two ways. World objects come from the
 * pool of their template through Take or PoolOf, and go back through Return. List cells come from
 * a CellCache, which keeps one cell for each kind and hides it when it is not wanted. For most
 * world objects the kind selects the template, while for cells it selects only the cache entry,
 * since all kinds of a list share one template.
 */
#include "game/data/object_pool.h"

#include "framework/core/pools/template_pool_manager.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/companions/pet_controller.h"
#include "game/characters/companions/vehicle_controller.h"
#include "game/ui/collection/slot_collection.h"
#include "game/ui/inventory/slot_weapon.h"
#include "game/ui/inventory/unlock_cells.h"
#include "game/world/boosters/booster_reward.h"
#include "game/world/effects/effect.h"
#include "game/world/mimblets/mimblet_model.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/traps/ground_traps.h"
#include "game/world/traps/gun_turret.h"
#include "game/world/traps/trap_reward.h"

namespace game {
namespace {

// Taking and returning both find the pool here by the template, which is why the two must name the
// same one. Nothing is remembered between calls.
TemplatePool& PoolOf(const Template& recipe, int preloadCount = 0) {
  const Ref<TemplatePoolManager> manager = TemplatePoolManager::Instance();
  return *Ref<TemplatePool>(manager->GetPool(recipe, preloadCount, true));
}

// T follows from the recipe, so the table that a caller indexes also decides which component is
// fetched from the pooled object. The object starts without rotation; a caller that needs a
// heading sets it afterwards.
template <class T>
T& Take(const TemplateOf<T>& recipe, Vec3 position) {
  return PoolOf(recipe).PoolInstantiate(position, kNoRotation).template Get<T>();
}

}  // namespace

// The pool is chosen from the recipe alone, and the object is not compared with it. A Destroy
// method must therefore get the type with which the object was made.
void ObjectPool::Return(const Template& recipe, SceneObject& object) { PoolOf(recipe).PoolDestroy(object); }

// Goes round Take because a bot's vehicle has an untyped template and is handed out as the bare
// SceneObject. It is also the one request here that passes a preload count other than 0.
SceneObject& ObjectPool::InstantiateBotVehicle(VehicleType type, Vec3 position) {
  return PoolOf(_BotVehicles[type], 1).PoolInstantiate(position, kNoRotation);
}

MimbletMonster& ObjectPool::InstantiateMimbletMonster(MimbletType type, Vec3 position) {
  return Take(_MimbletMonsters[type], position);
}

MimbletModel& ObjectPool::InstantiateMimbletModel(MimbletType type, Vec3 position) {
  return Take(_MimbletModels[type], position);
}

PetController& ObjectPool::InstantiatePet(PetType type, Vec3 position) { return Take(_Pets[type], position); }

VehicleController& ObjectPool::InstantiateVehicle(VehicleType type, Vec3 position) {
  return Take(_Vehicles[type], position);
}

BotController& ObjectPool::InstantiateBotController(CharacterType type, Vec3 position) {
  return Take(_BotControllers[type], position);
}

Effect& ObjectPool::InstantiateEffect(EffectType type, Vec3 position) {
  return Take(_Effects[type], position);
}

TrapReward& ObjectPool::InstantiateTrap(WeaponType type, Vec3 position) {
  return Take(_TrapReward[type], position);
}

BoosterReward& ObjectPool::InstantiateBooster(BoosterType type, Vec3 position) {
  return Take(_Booster[type], position);
}

// These three traps have a single template each, so they need no type. InstantiateTrap differs: it
// gives the TrapReward for a weapon type.
BearTrap& ObjectPool::InstantiateBearTrap(Vec3 position) { return Take(_BearTrap, position); }
SpikeTrap& ObjectPool::InstantiateSpikeTrap(Vec3 position) { return Take(_SpikeTrap, position); }
GunTurret& ObjectPool::InstantiateGunTurret(Vec3 position) { return Take(_GunTurret, position); }

// The type is only the key in the cache. Nothing here tells a new cell which weapon it stands for.
SlotWeapon& ObjectPool::GetSlotWeapon(WeaponType type, SceneObject& parent) {
  return slotWeaponPool.Get(type, _SlotWeapons, parent);
}

SlotVehicle& ObjectPool::GetSlotVehicle(VehicleType type, SceneObject& parent) {
  return slotVehiclePool.Get(type, _SlotVehicles, parent);
}

SlotPet& ObjectPool::GetSlotPet(PetType type, SceneObject& parent) {
  return slotPetPool.Get(type, _SlotPets, parent);
}

SlotOutfit& ObjectPool::GetSlotOutfit(CharacterType type, SceneObject& parent) {
  return slotOutfitPool.Get(type, _SlotOutfits, parent);
}

SlotCollection& ObjectPool::GetSlotCollection(MimbletType type, SceneObject& parent) {
  return slotCollectionPool.Get(type, _SlotCollection, parent);
}

// Asking never makes a cell: a type that has not been requested yet simply gives false.
bool ObjectPool::IsSlotWeaponActive(WeaponType type) const { return slotWeaponPool.IsActive(type); }
bool ObjectPool::IsSlotVehicleActive(VehicleType type) const { return slotVehiclePool.IsActive(type); }
bool ObjectPool::IsSlotPetActive(PetType type) const { return slotPetPool.IsActive(type); }
bool ObjectPool::IsSlotOutfitActive(CharacterType type) const { return slotOutfitPool.IsActive(type); }
bool ObjectPool::IsSlotCollectionActive(MimbletType type) const { return slotCollectionPool.IsActive(type); }

// The hidden cell stays in the cache, so the next GetSlotWeapon for this type shows the same
// object again instead of making another.
void ObjectPool::DeactivateSlotWeapon(WeaponType type) { slotWeaponPool.Deactivate(type); }
void ObjectPool::DeactivateSlotVehicle(VehicleType type) { slotVehiclePool.Deactivate(type); }
void ObjectPool::DeactivateSlotPet(PetType type) { slotPetPool.Deactivate(type); }
void ObjectPool::DeactivateSlotOutfit(CharacterType type) { slotOutfitPool.Deactivate(type); }
void ObjectPool::DeactivateSlotCollection(MimbletType type) { slotCollectionPool.Deactivate(type); }

}  // namespace game
