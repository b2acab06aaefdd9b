/*
 * Checks the item templates, icons and pickup stands against the shipped data tables. The fixture
 * needs no full game: it loads the data, adds a tick manager and fills a fresh object pool with
 * the item templates. Tests then instantiate from that pool or build stands on a chosen number of
 * spots, and step the engine to let animations run.
 */
#include "content/items/items.h"

#include "content/items/ring.h"
#include "engine/animation/animator.h"
#include "engine/effects/sprite_renderer.h"
#include "framework/core/tick_manager.h"
#include "game/world/pickups/treasure_chests.h"
#include "game/world/pickups/unlock_pickups.h"
#include "tests/game/data/data_test.h"

namespace content {
namespace {

class ItemsTest : public DataTest {
 protected:
  ItemsTest() {
    // The launch has to come first, because the object pool is attached to the game manager that
    // it creates.
    Launch();
    Make("TickManager").Add<TickManager>();
    Game().objectPool = std::make_shared<ObjectPool>();
    AddItemTemplates(Pool());
  }

  static ObjectPool& Pool() { return *Game().objectPool; }

  /// Whether the model of a template changes to its walk. The game's own components stay out of it.
  bool Walks(const Template& recipe) {
    SceneObject& model = recipe.Instantiate({.isActive = false}).FindInChildren<Animator>()->Object();
    // The instance is inactive, so its components do not run. Detaching the model frees it from
    // the inactive parent, and its animator can then react to the parameter by itself.
    model.SetParent(nullptr);
    model.Get<Animator>().SetBool("IsMove", true);
    Step(2);
    return model.Get<Animator>().IsInState("walk");
  }

  SceneObject& BuildOn(std::size_t standsOfEachSort) {
    // The spots are default poses that all coincide, since these tests look at how many stands are
    // filled and not at where they are.
    const std::vector<Pose> spots(standsOfEachSort);
    return Make("Pickups", [&](SceneObject& root) { BuildPickups(root, {spots, spots, spots, spots}); });
  }
};

TEST_F(ItemsTest, EveryPetVehicleAndWeaponHasItsModelAndIcon) {
  SpriteCollection sprites;
  AddItemSprites(sprites);
  for (const RawPet& row : Game().rawPetData.rawPets) {
    EXPECT_TRUE(Walks(Pool()._Pets[row.PetType]) && sprites.pets[row.PetType]) << NameOf(row.PetType);
  }
  for (const RawVehicle& row : Game().rawVehicleData.rawVehicles) {
    const VehicleType kind = row.VehicleType;
    EXPECT_TRUE(Walks(Pool()._Vehicles[kind]) && Walks(Pool()._BotVehicles[kind]) && sprites.vehicles[kind])
        << NameOf(kind);
  }
  for (const WeaponType kind : enumValues<WeaponType>) {
    // The comparison works both ways: a real weapon without an icon fails, and so does an icon
    // given to None.
    EXPECT_EQ(bool(sprites.weapons[kind]), kind != WeaponType::None) << NameOf(kind);
  }
}

TEST_F(ItemsTest, StandsShowAllThatVideosUnlockAsFarAsThereIsRoom) {
  SceneObject& roomy = BuildOn(20);
  // Twenty spots of each sort are meant to be more than enough, so the number of stands is set by
  // the data: one for each kind but the empty one, and for outfits one for each row that a video
  // unlocks. With two spots, the room sets the number instead.
  EXPECT_EQ(roomy.FindInChildren<PetManager>()->petOnMaps.size(), enumCount<PetType> - 1);
  EXPECT_EQ(roomy.FindInChildren<VehicleManager>()->vehicleOnMaps.size(), enumCount<VehicleType> - 1);
  EXPECT_EQ(std::ssize(roomy.FindInChildren<SkinManager>()->skinOnMaps),
            std::ranges::count(Game().rawOutfitData.rawOutfits, UnlockType::Video, &RawOutfit::UnlockType));
  EXPECT_EQ(BuildOn(2).FindInChildren<PetManager>()->petOnMaps.size(), 2u);
}

TEST_F(ItemsTest, ChestsWaitHiddenAndOpenOnTheirTrigger) {
  for (const auto& chest : BuildOn(1).FindInChildren<MiniEventManager>()->treasureChests) {
    // A chest has to be switched on before its trigger is set, since its animator does not advance
    // while the object is inactive.
    EXPECT_FALSE(chest->Object().IsActive());
    chest->Object().SetActive(true);
    chest->animator->SetTrigger("isOpen");
    Step(2);
    EXPECT_TRUE(chest->animator->IsInState("open")) << NameOf(chest->chestType);
  }
}

TEST_F(ItemsTest, ARingFillsWithoutItsNeighbour) {
  Ref<ProgressReward> stoodOn, neighbour;
  Make("Pads", [&](SceneObject& pads) {
    stoodOn = AddRing(pads, 3, kWhite);
    neighbour = AddRing(pads, 3, kWhite);
  });
  stoodOn->isFill = true;
  StepSeconds(0.4);
  // The arc runs from 360 down to 0 as a ring fills. Both rings are built alike, so if they shared
  // one material, filling the first would change the neighbour's arc as well.
  EXPECT_LE(stoodOn->sprite->SharedMaterial()->GetFloat(Material::kArc), 0);
  EXPECT_EQ(neighbour->sprite->SharedMaterial()->GetFloat(Material::kArc), 360);
}

}  // namespace
}  // namespace content
