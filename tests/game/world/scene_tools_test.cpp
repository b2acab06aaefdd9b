/*
 * Tries out the components that prepare a scene: adding and removing colliders, setting tags,
 * switching the map's texture and cycling a colour. Each test builds a few objects around a
 * leaning square or a bare material, calls the component directly and looks at what it left
 * behind. For the tools that can be undone, the way back is checked as well.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/world/effects/decorations.h"
#include "game/world/map/map_texture_switchers.h"
#include "game/world/tools/tree_tools.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class SceneToolsTest : public EngineTest {
 protected:
  /// A square of side 2 that leans from its object's origin up to (2, 2, 2).
  static MeshRenderer& AddSquare(SceneObject& parent, std::shared_ptr<Material> material = nullptr) {
    const auto mesh = std::make_shared<Mesh>();
    // The corners span 0 to 2 on every axis, so a box fitted to the mesh has size 2 and its centre
    // at 1.
    mesh->AddQuad({0, 0, 0}, {0, 2, 2}, {2, 2, 2}, {2, 0, 0});
    return parent.AddChild("Square").Add<MeshRenderer>(mesh, std::move(material));
  }
};

TEST_F(SceneToolsTest, CollidersGoOnlyWhereThereIsAMeshAndNoneYet) {
  SceneObject& root = Make("Root");
  SceneObject& scaled = AddSquare(root).Object();
  // The box is measured in the object's own space, so neither this scale nor this position may
  // show in its size or centre.
  scaled.SetLocalPose({.position = {5, 0, 0}, .scale = {3, 1, 2}});
  SceneObject& round = AddSquare(root).Object();
  // A collider of any type is enough for both tools to pass this object over.
  round.Add<SphereCollider>();

  auto& boxes = root.Add<AutoAddBoxCollider>();
  boxes.AddBoxColliders();
  EXPECT_TRUE(IsNear(scaled.Get<BoxCollider>().Size(), Vec3(2)));
  EXPECT_TRUE(IsNear(scaled.Get<BoxCollider>().Center(), Vec3(1)));
  boxes.DestroyAllBoxColliders();
  // The count is 1 because only the scaled square was given a box.
  EXPECT_EQ(Logged("Đã xóa 1 BoxCollider."), 1);

  auto& meshes = root.Add<AddMeshCollider>();
  meshes.AddMesh();
  EXPECT_TRUE(scaled.Find<MeshCollider>() && !round.Find<MeshCollider>());
  meshes.DestroyMeshCollider();
  // The sphere that was there before is what remains after both clean-ups.
  EXPECT_EQ(root.FindAllInChildren<Collider>().size(), 1u);

  // An inactive child is left without the tag.
  round.SetActive(false);
  auto& tags = root.Add<AddTags>();
  tags.Tag = "Ground";
  tags.AddTag();
  EXPECT_EQ(scaled.tag, "Ground");
  EXPECT_NE(round.tag, "Ground");
}

TEST_F(SceneToolsTest, BothSwitchersTakeTheirTextureOffAgain) {
  const auto original = Texture::RenderTarget(1, 1);
  const auto material = Material::Make(Shading::Lit, Color::Hex(0x112233));
  material->SetTexture(Material::kBaseMap, original);
  SceneObject& map = Make("Map", [&](SceneObject& object) {
    // Both switchers work on this one material, so the first must restore it fully before the
    // second has its turn.
    AddSquare(object, material);
    object.Add<MapTextureSwitcher>();
    object.Add<MapTextureSwitcherRemote>();
  });
  map.Get<MapTextureSwitcherRemote>().CopyOriginalToChangeMaterials();

  // Searching for the base type finds both switchers, so they share the same checks.
  for (const Ref<TextureSwitcher>& switcher : map.FindAll<TextureSwitcher>()) {
    switcher->ChangeTextureDefault();
    EXPECT_EQ(material->GetTexture(), original) << "it has no texture to put on";
    switcher->configTexture = Texture::RenderTarget(1, 1);
    switcher->configMaterial = Material::Make();
    switcher->ChangeTextureDefault();
    EXPECT_EQ(material->GetTexture(), switcher->configTexture);
    switcher->RestoreOriginal();
    EXPECT_EQ(material->GetTexture(), original);
    // The switcher was given a material as well as a texture, so the colour must also be the
    // original one afterwards.
    EXPECT_EQ(material->GetColor(), Color::Hex(0x112233));
  }
}

TEST_F(SceneToolsTest, AColourCycleGoesRound) {
  const auto material = Material::Make();
  Make("Glow", [&](SceneObject& object) {
    auto& cycle = object.Add<EffectCanh>();
    cycle.mat = material;
    cycle.colors = {{0, 0, 0, 1}, {0.5f, 0, 0, 1}, {1, 0, 0, 1}};
  });
  // The last sample tells a cycle from a swing: going back through the colours would show 0.5 here
  // instead of 0.
  for (const float red : {0.0f, 0.5f, 1.0f, 0.0f}) {
    StepSeconds(0.3);
    EXPECT_NEAR(material->GetColor().r, red, 0.1f);
  }
}

}  // namespace
}  // namespace game
