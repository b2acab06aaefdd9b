#include <set>

#include "content/game_setup.h"
#include "engine/models/icons.h"
#include "engine/models/model_renderer.h"
#include "game/data/game_manager.h"
#include "game/data/object_pool.h"
#include "standins/standins.h"
#include "tests/support/picture_test.h"

namespace game {
namespace {

class CastTest : public PictureTest {
 protected:
  CastTest() {
    Use<Icons>().drawsAllAtOnce = true;
    standins::Install();
    content::StartGame();
  }

  /// Every value but `None`.
  template <class Kind>
  static std::vector<Kind> Kinds() {
    // Kinds are dropped by their printed name, so an enum whose empty value has another name would
    // keep it and then be asked for a model and an icon.
    std::vector<Kind> kinds(enumValues<Kind>.begin(), enumValues<Kind>.end());
    std::erase_if(kinds, [](Kind kind) { return NameOf(kind) == "None"; });
    return kinds;
  }

  static std::set<const Model*> ModelsOf(const Template& recipe) {
    std::set<const Model*> models;
    // The instance is made inactive, so the walk over its tree has to include inactive objects.
    // Models without triangles are left out because they would show nothing.
    for (const SceneObject* object : recipe.Instantiate({.isActive = false}).Tree(Include::Inactive)) {
      const auto* renderer = object->Find<ModelRenderer>();
      if (renderer && renderer->GetModel().TriangleCount() > 0) models.insert(&renderer->GetModel());
    }
    return models;
  }

  /// Each kind has a template that shows something, and no more than `sharers` kinds show the same.
  template <class Kind, class Recipe>
  static void ExpectModels(const ByKind<Kind, Recipe>& recipes,
                           const std::vector<Kind>& kinds = Kinds<Kind>(), int sharers = 1) {
    // Model sets are compared by address, so two kinds count as alike only if they use exactly the
    // same model objects. With one sharer allowed, the second kind with the same set raises its
    // count to 2 and fails.
    std::map<std::set<const Model*>, int> uses;
    for (const Kind kind : kinds) {
      ASSERT_TRUE(recipes[kind]) << NameOf(kind);
      const std::set<const Model*> models = ModelsOf(recipes[kind]);
      EXPECT_FALSE(models.empty()) << NameOf(kind);
      EXPECT_LE(++uses[models], sharers) << NameOf(kind);
    }
  }

  template <class Kind>
  static void ExpectIcons(const std::map<Kind, Sprite>& sprites) {
    for (const Kind kind : Kinds<Kind>()) {
      ASSERT_TRUE(sprites.contains(kind) && sprites.at(kind)) << NameOf(kind);
      EXPECT_TRUE(sprites.at(kind).Resolve(Vec2(64)).region.texture) << NameOf(kind);
    }
  }
};

TEST_F(CastTest, EveryKindHasItsOwnModelAndAnIcon) {
  using enum WeaponType;
  const ObjectPool& pool = *Game().objectPool;
  ExpectModels(pool._MimbletMonsters, Kinds<MimbletType>(), kVariantsPerCreature);
  ExpectModels(pool._MimbletModels, Kinds<MimbletType>(), kVariantsPerCreature);
  ExpectModels(pool._BotControllers);
  ExpectModels(pool._Pets);
  ExpectModels(pool._Vehicles);
  ExpectModels(pool._BotVehicles);
  ExpectModels(pool._Booster);
  // The kinds are listed because this table is asked only for traps, while WeaponType has other
  // values too.
  ExpectModels(pool._TrapReward, {BearTrap, SpikeTrap, GunTurret});

  ExpectIcons(Sprites().mimblets);
  ExpectIcons(Sprites().outfits);
  ExpectIcons(Sprites().pets);
  ExpectIcons(Sprites().vehicles);
  ExpectIcons(Sprites().weapons);
  ExpectIcons(Sprites().rewards);
  ExpectIcons(Sprites().raritySlotInventory);
  ExpectIcons(Sprites().buttons);
}

}  // namespace
}  // namespace game
