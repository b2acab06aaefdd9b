/*
 * Places the things a player can unlock or collect: rows of outfits, pets and vehicles on stands,
 * the treasure chests, and the managers of traps and boosters. BuildRow pairs exhibits with spots
 * and calls the BuildPickup overload for the kind, which dresses a stand, puts the figure on it
 * and returns the component that the row's manager keeps. The game manager must exist with its
 * data and a filled object pool, because rarities, bonuses and prefabs are read from it on the
 * spot.
 */
#include "content/cast/rigs.h"
#include "content/items/exhibits.h"
#include "content/items/items.h"
#include "content/items/pickup_parts.h"
#include "engine/models/model_renderer.h"
#include "game/data/game_manager.h"
#include "game/world/boosters/booster_manager.h"
#include "game/world/pickups/treasure_chests.h"
#include "game/world/pickups/unlock_pickups.h"
#include "game/world/traps/trap_manager.h"

namespace content {
namespace {

/// The measures of one sort of display.
struct Stand {
  float radius;
  float ringDiameter;
  float captionHeight;
};

// The trigger reaches 0.55 past the stand in all three: 4.2 / 2 less the pad's inset of 0.45 is
// 1.65 against a radius of 1.1, and 6.2 / 2 less 0.45 is 2.65 against 2.1.
constexpr Stand kOutfitStand{1.1f, 4.2f, 3.5f};
constexpr Stand kPetStand{1.1f, 4.2f, 3.4f};
constexpr Stand kVehicleStand{2.1f, 6.2f, 3.4f};
/// The measures of the stand's model.
constexpr float kStandRadius = 1.1f;
constexpr float kStandHeight = 0.62f;
constexpr float kStandDrawDistance = 70;

constexpr Figure kPetOnStand{.scale = 1.55f, .height = kStandHeight};
constexpr Figure kVehicleOnStand{.scale = 1, .height = kStandHeight};
/// A vehicle shows its flank.
constexpr float kVehicleYaw = 50;

constexpr float kChestRing = 5;
constexpr float kChestHeight = 3;
constexpr Color kChestColor = Color::Hex(0xFFC93C);
constexpr Figure kChestFigure{.scale = 1.35f, .shadowRadius = 1.2f, .drawDistance = 160};
constexpr Figure kBeaconFigure{.drawDistance = 400};

/// The white of the common ones would not show on a stand.
Color ColorOf(RarityType rarity) {
  if (rarity == RarityType::Common) return Color::Hex(0x5FE08E);
  return Color::Parse(Config().colorRarityDict.at(rarity)).value_or(kWhite);
}

void DressStand(SceneObject& pickup, const Stand& stand, const std::string& name, RarityType rarity,
                std::string bonus) {
  const Color color = ColorOf(rarity);
  AddPad(pickup, stand.ringDiameter, color);
  AddSparkles(pickup, stand.captionHeight, kWhite);
  AddCaption(pickup, stand.captionHeight, name, color, std::move(bonus));

  SceneObject& plinth = pickup.AddChild("Stand");
  // The model is stretched sideways only, by about 1.91 for a vehicle, so its top stays at
  // kStandHeight, where the figures are placed.
  const float width = stand.radius / kStandRadius;
  plinth.SetLocalScale({width, 1, width});
  plinth.Add<ModelRenderer>("items/stand", Palette{{"accent", color}}).drawDistance = kStandDrawDistance;
}

// The speed part appears only above zero: bonuses of 10 and 5 read `+10% gold  +5% speed`, while
// 10 and 0 read `+10% gold`.
std::string BonusOf(const RawCompanion& row) {
  const std::string gold = fmt::format("+{}% gold", row.ProfitBonus);
  return row.SpeedBonus > 0 ? fmt::format("{}  +{}% speed", gold, row.SpeedBonus) : gold;
}

// The kind must have a row in the raw data. The exhibit's model is not used here, since the statue
// is made from the outfit's kind.
Ref<SkinOnMap> BuildPickup(SceneObject& object, const Exhibit<CharacterType>& outfit) {
  const RawOutfit& row = *Game().rawOutfitData.Find(outfit.kind);
  DressStand(object, kOutfitStand, outfit.name, row.RarityType, fmt::format("+{} cups", row.Cup));
  AddOutfitStatue(object.AddChild("Top", kUp * kStandHeight), outfit.kind);
  auto& pickup = object.Add<SkinOnMap>();
  pickup.characterType = outfit.kind;
  return pickup;
}

Ref<PetRewardOnMap> BuildPickup(SceneObject& object, const Exhibit<PetType>& pet) {
  const RawPet& row = *Game().rawPetData.Find(pet.kind);
  DressStand(object, kPetStand, pet.name, row.RarityType, BonusOf(row));
  AddFigure(object, pet.model, kPetOnStand);
  auto& pickup = object.Add<PetRewardOnMap>();
  pickup.petType = pet.kind;
  return pickup;
}

Ref<VehicleOnMap> BuildPickup(SceneObject& object, const Exhibit<VehicleType>& vehicle) {
  const RawVehicle& row = *Game().rawVehicleData.Find(vehicle.kind);
  DressStand(object, kVehicleStand, vehicle.name, row.RarityType, BonusOf(row));
  // The turn is applied to the model's child, so the ring, caption and trigger keep the direction
  // of the spot.
  AddFigure(object, vehicle.model, kVehicleOnStand).Object().SetLocalEuler({0, kVehicleYaw, 0});
  auto& pickup = object.Add<VehicleOnMap>();
  pickup.vehicleType = vehicle.kind;
  return pickup;
}

// Spots are world poses, so the result does not depend on where the parent stands.
SceneObject& AddChildAt(SceneObject& parent, std::string_view name, const Pose& spot) {
  SceneObject& child = parent.AddChild(std::string(name));
  child.SetWorldPose(spot);
  return child;
}

// The shorter list decides: twelve exhibits and nine spots give nine pickups, and the last three
// exhibits are left out.
template <class Kind>
auto BuildRow(SceneObject& parent, const std::vector<Exhibit<Kind>>& exhibits,
              const std::vector<Pose>& spots) {
  // The operand of decltype is never evaluated, so an empty list does no harm here.
  std::vector<decltype(BuildPickup(parent, exhibits.front()))> pickups;
  for (std::size_t i = 0; i < std::min(exhibits.size(), spots.size()); ++i) {
    pickups.push_back(BuildPickup(AddChildAt(parent, NameOf(exhibits[i].kind), spots[i]), exhibits[i]));
  }
  return pickups;
}

Ref<TreasureChestReward> BuildChest(SceneObject& parent, ChestType type, std::string_view model) {
  SceneObject& object = parent.AddChild(fmt::format("{}Chest", type));
  // Switched off before its parts are added, and left so: a chest stays hidden until something
  // activates it.
  object.SetActive(false);
  AddPad(object, kChestRing, kChestColor);
  AddSparkles(object, kChestHeight, kWhite);
  AddFigure(object, "items/beacon", kBeaconFigure);

  auto& chest = object.Add<TreasureChestReward>();
  chest.chestType = type;
  chest.animator = AddFigure(object, model, kChestFigure);
  return chest;
}

void BuildChests(SceneObject& object, const std::vector<Pose>& spots) {
  auto& manager = object.Add<MiniEventManager>();
  manager.treasureChests = {BuildChest(object, ChestType::Golden, "items/chest_golden"),
                            BuildChest(object, ChestType::Silver, "items/chest_silver"),
                            BuildChest(object, ChestType::Wooden, "items/chest_wooden")};
  // The points are objects apart from the chests, which get no place here, so their number may
  // differ from three.
  for (const Pose& spot : spots) manager.posTreasureChests.push_back(AddChildAt(object, "ChestPoint", spot));
}

// Takes the prefabs from the pool now, so AddItemTemplates must have filled it.
void BuildSpawners(SceneObject& root, const ObjectPool& pool) {
  auto& traps = root.AddChild("TrapManager").Add<TrapManager>();
  traps.bearTrapPrefab = pool._BearTrap;
  traps.spikeTrapPrefab = pool._SpikeTrap;
  traps.gunTurretPrefab = pool._GunTurret;

  auto& boosters = root.AddChild("BoosterManager").Add<BoosterManager>();
  boosters.shieldPrefab = pool._Booster[BoosterType::Shield];
  boosters.magicKeyPrefab = pool._Booster[BoosterType::MagicKey];
}

}  // namespace

void BuildPickups(SceneObject& root, const TownSpots& spots) {
  const Exhibits exhibits = LoadExhibits();
  auto& skins = root.AddChild("SkinManager").Add<SkinManager>();
  skins.skinOnMaps = BuildRow(skins.Object(), exhibits.outfits, spots.outfits);
  auto& pets = root.AddChild("PetManager").Add<PetManager>();
  pets.petOnMaps = BuildRow(pets.Object(), exhibits.pets, spots.pets);
  auto& vehicles = root.AddChild("VehicleManager").Add<VehicleManager>();
  vehicles.vehicleOnMaps = BuildRow(vehicles.Object(), exhibits.vehicles, spots.vehicles);

  BuildChests(root.AddChild("MiniEventManager"), spots.chests);
  BuildSpawners(root, *Game().objectPool);
}

}  // namespace content
