/*
 * Holds the templates of the game's run-time objects and routes each request to the place where
 * the instances live. ByKind gives a table one template per enumeration value, and CellCache keeps
 * list cells alive between uses. An Instantiate method and its Destroy partner read the same
 * template entry, which is what brings an object back to its own pool. The slot methods go to the
 * caches instead, where a cell is never given back. The templates have to be set before the first
 * request that uses them.
 */
#pragma once

#include <array>
#include <map>

#include "engine/scene/template.h"
#include "game/data/enums.h"
#include "game/data/mimblet_type.h"
#include "game/fwd.h"

namespace game {

/// One entry for each value of an enumeration.
template <NamedEnum Kind, class T>
class ByKind {
 public:
  // An index past the end throws std::out_of_range instead of reading outside the array. Stored
  // lists can hold undefined values, so check those before they get here.
  T& operator[](Kind kind) { return _entries.at(IndexOf(kind)); }
  const T& operator[](Kind kind) const { return _entries.at(IndexOf(kind)); }

 private:
  // The size follows the enumeration: a new enumerator adds an entry by itself, which still has to
  // be given its content.
  std::array<T, enumCount<Kind>> _entries;
};

/// The one list cell of each kind. A cell is made when it is first asked for, and then only hidden and shown.
template <class Kind, class Cell>
class CellCache {
 public:
  /// A cell that exists already keeps its parent.
  Cell& Get(Kind kind, const TemplateOf<Cell>& recipe, SceneObject& parent) {
    // The map's operator[] inserts an empty Ref for a new kind, so the one test below covers both
    // a first request and an entry that has lost its cell. Taking a reference makes the assignment
    // land in the map.
    Ref<Cell>& cell = _cells[kind];
    if (!cell) cell = recipe.Instantiate({.parent = &parent});
    // Needed for a cached cell as well, since Deactivate may have hidden it.
    cell->Object().SetActive(true);
    return *cell;
  }

  bool IsActive(Kind kind) const {
    const Cell* cell = Find(kind);
    // Asks about the hierarchy, so a cell under an inactive parent counts as inactive even if
    // Deactivate was not called for it.
    return cell && cell->Object().IsActiveInHierarchy();
  }

  void Deactivate(Kind kind) {
    // Find adds no entry, so hiding a kind that was never requested changes nothing.
    if (Cell* cell = Find(kind)) cell->Object().SetActive(false);
  }

  // Null for a kind without an entry as well as for an entry whose Ref is empty. The contains test
  // comes first because at() throws for a missing key.
  Cell* Find(Kind kind) const { return _cells.contains(kind) ? _cells.at(kind).Get() : nullptr; }
  // For kinds that are known to have a cell: a missing entry throws std::out_of_range, where Find
  // gives null.
  Cell& operator[](Kind kind) const { return *_cells.at(kind); }

  // Includes hidden cells. The order is that of the keys, not of creation: cells made for kinds 5
  // and then 2 come out as 2, 5.
  std::vector<Cell*> All() const {
    std::vector<Cell*> all;
    for (const auto& [kind, cell] : _cells) {
      // Leaves out empty entries, so that no pointer in the result is null. The cache keeps its
      // own Ref; the caller gets plain pointers.
      if (cell) all.push_back(cell.Get());
    }
    return all;
  }

 private:
  // No entry is ever erased, so the map grows to at most one cell for each kind requested.
  std::map<Kind, Ref<Cell>> _cells;
};

/// The templates of everything that the game makes while it runs, and the way to their pools.
class ObjectPool {
 public:
  ByKind<EffectType, TemplateOf<Effect>> _Effects;
  ByKind<VehicleType, TemplateOf<VehicleController>> _Vehicles;
  ByKind<PetType, TemplateOf<PetController>> _Pets;
  ByKind<MimbletType, TemplateOf<MimbletMonster>> _MimbletMonsters;
  ByKind<MimbletType, TemplateOf<MimbletModel>> _MimbletModels;
  ByKind<CharacterType, TemplateOf<BotController>> _BotControllers;
  // Untyped, because InstantiateBotVehicle looks for no component on the object.
  ByKind<VehicleType, Template> _BotVehicles;
  ByKind<WeaponType, TemplateOf<TrapReward>> _TrapReward;
  ByKind<BoosterType, TemplateOf<BoosterReward>> _Booster;
  TemplateOf<BearTrap> _BearTrap;
  TemplateOf<SpikeTrap> _SpikeTrap;
  TemplateOf<GunTurret> _GunTurret;

  // One template serves all kinds of its list, unlike the tables above.
  TemplateOf<SlotWeapon> _SlotWeapons;
  TemplateOf<SlotVehicle> _SlotVehicles;
  TemplateOf<SlotPet> _SlotPets;
  TemplateOf<SlotOutfit> _SlotOutfits;
  TemplateOf<SlotCollection> _SlotCollection;

  CellCache<WeaponType, SlotWeapon> slotWeaponPool;
  CellCache<VehicleType, SlotVehicle> slotVehiclePool;
  CellCache<PetType, SlotPet> slotPetPool;
  CellCache<CharacterType, SlotOutfit> slotOutfitPool;
  CellCache<MimbletType, SlotCollection> slotCollectionPool;

  // The object belongs to its pool. After the matching Destroy call the reference must not be
  // used, as the pool may hand the same object out again.
  MimbletMonster& InstantiateMimbletMonster(MimbletType type, Vec3 position);
  MimbletModel& InstantiateMimbletModel(MimbletType type, Vec3 position);
  PetController& InstantiatePet(PetType type, Vec3 position);
  VehicleController& InstantiateVehicle(VehicleType type, Vec3 position);
  BotController& InstantiateBotController(CharacterType type, Vec3 position);
  SceneObject& InstantiateBotVehicle(VehicleType type, Vec3 position);
  Effect& InstantiateEffect(EffectType type, Vec3 position);
  TrapReward& InstantiateTrap(WeaponType type, Vec3 position);
  BoosterReward& InstantiateBooster(BoosterType type, Vec3 position);
  BearTrap& InstantiateBearTrap(Vec3 position);
  SpikeTrap& InstantiateSpikeTrap(Vec3 position);
  GunTurret& InstantiateGunTurret(Vec3 position);

  // Takes the SceneObject rather than the component; the type must be the one given to
  // InstantiateMimbletMonster.
  void DestroyMimbletMonster(MimbletType type, SceneObject& object) {
    Return(_MimbletMonsters[type], object);
  }
  void DestroyMimbletModel(MimbletType type, SceneObject& object) { Return(_MimbletModels[type], object); }
  void DestroyPet(PetType type, SceneObject& object) { Return(_Pets[type], object); }
  void DestroyVehicle(VehicleType type, SceneObject& object) { Return(_Vehicles[type], object); }
  void DestroyBotController(CharacterType type, SceneObject& object) {
    Return(_BotControllers[type], object);
  }
  void DestroyBotVehicle(VehicleType type, SceneObject& object) { Return(_BotVehicles[type], object); }
  void DestroyEffect(EffectType type, SceneObject& object) { Return(_Effects[type], object); }
  void DestroyTrap(WeaponType type, SceneObject& object) { Return(_TrapReward[type], object); }
  void DestroyBooster(BoosterType type, SceneObject& object) { Return(_Booster[type], object); }
  void DestroyBearTrap(SceneObject& object) { Return(_BearTrap, object); }
  void DestroySpikeTrap(SceneObject& object) { Return(_SpikeTrap, object); }
  void DestroyGunTurret(SceneObject& object) { Return(_GunTurret, object); }

  SlotWeapon& GetSlotWeapon(WeaponType type, SceneObject& parent);
  SlotVehicle& GetSlotVehicle(VehicleType type, SceneObject& parent);
  SlotPet& GetSlotPet(PetType type, SceneObject& parent);
  SlotOutfit& GetSlotOutfit(CharacterType type, SceneObject& parent);
  SlotCollection& GetSlotCollection(MimbletType type, SceneObject& parent);

  bool IsSlotWeaponActive(WeaponType type) const;
  bool IsSlotVehicleActive(VehicleType type) const;
  bool IsSlotPetActive(PetType type) const;
  bool IsSlotOutfitActive(CharacterType type) const;
  bool IsSlotCollectionActive(MimbletType type) const;

  void DeactivateSlotWeapon(WeaponType type);
  void DeactivateSlotVehicle(VehicleType type);
  void DeactivateSlotPet(PetType type);
  void DeactivateSlotOutfit(CharacterType type);
  void DeactivateSlotCollection(MimbletType type);

 private:
  // Needs no member of its own, since the template is enough to find the pool.
  static void Return(const Template& recipe, SceneObject& object);
};

}  // namespace game
