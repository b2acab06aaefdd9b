/*
 * Renders small scenes of flat cards and checks pixels, triangle counts and the choice of camera.
 * Show puts a mesh on a new object, and ColorAt or Capture then looks at the picture, while
 * TrianglesSent draws a frame itself before it reads the count. The numbers follow from the
 * fixture's view: the camera stands at z = -10, and a 320 by 200 window shows 10 pixels per unit
 * at z = 0, with y counted from the bottom.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/render_world.h"
#include "tests/support/picture_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// Two units square, facing -z.
std::shared_ptr<Mesh> Card(Color color, std::uint8_t flags = kVertexGlows) {
  auto mesh = std::make_shared<Mesh>();
  // The corners run clockwise as seen from -z; in the other order the card would face away and not
  // be drawn.
  mesh->AddQuad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, color, flags);
  return mesh;
}

class RendererTest : public PictureTest {
 protected:
  MeshRenderer& Show(std::shared_ptr<Mesh> mesh, Vec3 position = Vec3(0)) {
    SceneObject& object = Make("Card");
    object.SetPosition(position);
    return object.Add<MeshRenderer>(std::move(mesh));
  }

  static int TrianglesSent() {
    Use<Renderer>().DrawFrame();
    return Use<Renderer>().Stats().triangles;
  }
};

TEST_F(RendererTest, XIsRightAndYIsUpAlsoInASavedPictureAndAfterAResize) {
  Show(Card(kRed), {5, 0, 0});
  Show(Card(kGreen), {0, 5, 0});
  const TempFolder folder;
  Use<Renderer>().CapturePng(folder.PathOf("frame.png"));
  const Bitmap saved = Bitmap::LoadPng(folder.PathOf("frame.png"));
  // Five units right of the centre (160, 100) is x = 160 + 5 * 10 = 210, and five units up is y =
  // 150.
  EXPECT_EQ(saved.At(210, 100), kRed);
  EXPECT_EQ(saved.At(110, 100), kBlack);
  EXPECT_EQ(saved.At(160, 150), kGreen);
  EXPECT_TRUE(IsNear(camera->ScreenToWorld({210, 150}, 10), {5, 5, 0}));
  EXPECT_FALSE(camera->WorldToScreen({0, 0, -11}));

  Use<Window>().Resize(800, 400);
  // Twice the height gives 20 pixels per unit, so the card is now at x = 400 + 5 * 20 = 500.
  EXPECT_EQ(Use<Renderer>().Capture().At(500, 200), kRed);
}

TEST_F(RendererTest, NearHidesFarUnlessItIsTranslucentOrTurnedAway) {
  MeshRenderer& near = Show(Card(kRed), {0, 0, -2});
  Show(Card(kBlue));
  EXPECT_TRUE(LooksLike(ColorAt(Vec3(0)), kRed));

  near.OwnMaterial()->SetColor(Material::kBaseColor, kWhite.WithAlpha(0.5f));
  EXPECT_TRUE(LooksLike(ColorAt(Vec3(0)), {0.5f, 0, 0.5f}));
  // Without its own material the card can only be translucent through its vertex colours, the
  // second way to blend.
  near.SetMaterial(nullptr);
  near.mesh = Card(kGreen.WithAlpha(0.5f));
  EXPECT_TRUE(LooksLike(ColorAt(Vec3(0)), {0, 0.5f, 0.5f}));

  near.Object().SetEuler({0, 180, 0});
  EXPECT_TRUE(LooksLike(ColorAt(Vec3(0)), kBlue));
}

TEST_F(RendererTest, AMirroredCopyOfAMeshStillFacesOutward) {
  auto mesh = std::make_shared<Mesh>();
  // A scale of -1 on x reverses the order of the corners, so Append has to turn it back or the
  // card would face away.
  mesh->Append(*Card(kRed), ComposeMatrix({3, 0, 0}, kNoRotation, {-1, 1, 1}));
  Show(mesh);
  EXPECT_TRUE(LooksLike(ColorAt({3, 0, 0}), kRed));
}

TEST_F(RendererTest, WhatCannotBeSeenIsNotSent) {
  const std::pair<const char*, void (*)(MeshRenderer&)> kHidings[] = {
      {"behind",
       [](MeshRenderer& card) {
         card.Object().SetPosition({0, 0, -20});
       }},
      {"beside",
       [](MeshRenderer& card) {
         card.Object().SetPosition({18, 0, 0});
       }},
      {"too far", [](MeshRenderer& card) { card.drawDistance = 9; }},
      {"too small", [](MeshRenderer& card) { card.Object().SetLocalScale(Vec3(0.01f)); }},
      {"on another layer", [](MeshRenderer& card) { card.Object().SetLayer(5); }},
      {"disabled", [](MeshRenderer& card) { card.SetEnabled(false); }},
  };
  camera->cullingMask = {0};
  // Half the view is 16 units wide here, so this card, spanning 15.5 to 17.5, is partly in sight
  // and must go on counting; culling by its centre alone would drop it.
  Show(Card(kBlue), {16.5f, 0, 0});
  for (const auto& [name, hide] : kHidings) {
    MeshRenderer& card = Show(Card(kRed));
    // Cards from earlier rounds stay hidden, so the count returns to two for the blue card and two
    // for the new one.
    EXPECT_EQ(TrianglesSent(), 4) << name;
    hide(card);
    EXPECT_EQ(TrianglesSent(), 2) << name;
  }
}

TEST_F(RendererTest, ASmallThingIsDrawnWithItsDistantMesh) {
  MeshRenderer& card = Show(Card(kRed), {0, 0, -5});
  card.distantMesh = Card(kBlue);
  EXPECT_TRUE(LooksLike(ColorAt(Vec3(0)), kRed));
  card.Object().SetPosition({0, 0, 20});
  EXPECT_TRUE(LooksLike(ColorAt(Vec3(0)), kBlue));
}

TEST_F(RendererTest, ASharedMaterialChangesAllItsUsersAndAnOwnOneOnlyItsOwner) {
  const auto shared = Material::Make(Shading::Unlit);
  Show(Card(kWhite), {-3, 0, 0}).SetMaterial(shared);
  MeshRenderer& right = Show(Card(kWhite), {3, 0, 0});
  right.SetMaterial(shared);
  shared->SetTexture(Material::kBaseMap, Texture::FromBitmap(Bitmap(2, 2, {1, 1, 0})));
  // The right card gets a material of its own here; yellow times green is green, while the left
  // card stays yellow.
  right.OwnMaterial()->SetColor(Material::kBaseColor, kGreen);
  EXPECT_TRUE(LooksLike(ColorAt({-3, 0, 0}), {1, 1, 0}));
  EXPECT_TRUE(LooksLike(ColorAt({3, 0, 0}), kGreen));
}

TEST_F(RendererTest, AFinishRecoloursAllButTheEyes) {
  const auto material = Material::Make();
  Show(Card(kRed, 0), {-3, 0, 0}).SetMaterial(material);
  Show(Card(kRed, kVertexGlows | kVertexKeepsColor), {3, 0, 0}).SetMaterial(material);
  for (const Finish finish : {Finish::Golden, Finish::Diamond, Finish::Rainbow}) {
    material->finish = finish;
    const Color body = ColorAt({-3, 0, 0});
    EXPECT_GT(body.g + body.b, 0.2f) << NameOf(finish);
    EXPECT_TRUE(LooksLike(ColorAt({3, 0, 0}), kRed)) << NameOf(finish);
  }
  const Color hue = ColorAt({-3, 0, 0});
  Use<Renderer>().isDrawing = false;
  StepSeconds(1);
  EXPECT_FALSE(LooksLike(ColorAt({-3, 0, 0}), hue, 0.2f));
}

TEST_F(RendererTest, AnOutlineSurroundsTheMeshesBelowItsObjectWhileEnabled) {
  auto block = std::make_shared<Mesh>();
  for (const float yaw : {0, 90, 180, 270}) {
    block->Append(*Card(kRed), ComposeMatrix(FromYaw(yaw) * -kForward, FromYaw(yaw), Vec3(1)));
  }
  Use<Window>().Resize(720, 720);
  SceneObject& creature = Make("Creature");
  Show(block).Object().SetParent(&creature);
  auto& outline = creature.Add<Outline>();
  // At 40 pixels per unit on the front face, 0.04 units is about 1.6 pixels beyond the edge.
  const Vec3 justOutside{1.04f, 0, -1};
  EXPECT_TRUE(LooksLike(ColorAt(justOutside), kWhite));
  EXPECT_TRUE(LooksLike(ColorAt(Vec3(0)), kRed));
  outline.SetEnabled(false);
  EXPECT_TRUE(LooksLike(ColorAt(justOutside), kBlack));
}

TEST_F(RendererTest, AShadowLiesOnTheGroundUnderItsCaster) {
  camera->background = kWhite;
  MeshRenderer& jumper = Show(Card(kRed), {0, -2, 0});
  jumper.shadowRadius = 2;
  Use<RenderWorld>().findGround = [](Vec3) { return GroundPoint{.height = -5}; };
  EXPECT_LT(ColorAt({0, -5, 0}).r, 0.85f);

  // A height set on the renderer takes the place of findGround's answer, so the shadow leaves -5
  // for -7.
  jumper.groundHeight = -7;
  EXPECT_TRUE(LooksLike(ColorAt({0, -5, 0}), kWhite));
  EXPECT_LT(ColorAt({0, -7, 0}).r, 0.9f);

  jumper.castsShadow = false;
  EXPECT_TRUE(LooksLike(ColorAt({0, -7, 0}), kWhite));
}

TEST_F(RendererTest, TheSkyIsBehindEverythingAndHazeGrowsWithDepth) {
  camera->background.reset();
  const Environment& environment = Use<RenderWorld>().environment;
  Show(Card(kRed), {-5, 5, 0});
  // At hazeEnd the haze is complete and the card shows the pure horizon colour; the scale makes it
  // cover the centre at that distance.
  Show(Card(kRed), {0, 0, environment.hazeEnd}).Object().SetLocalScale(Vec3(20));
  EXPECT_TRUE(LooksLike(ColorAt({0, 9, 0}), environment.zenith));
  EXPECT_TRUE(LooksLike(ColorAt({-5, 5, 0}), kRed));
  EXPECT_TRUE(LooksLike(ColorAt(Vec3(0)), environment.horizon));
}

TEST_F(RendererTest, ACameraWithATargetDrawsItsLayersThereAndLeavesTheScreenAlone) {
  // Blue stands between the preview camera and this red card, so red in the target shows that the
  // mask left blue out.
  Show(Card(kRed), {0, 0, 2}).Object().SetLayer(5);
  Show(Card(kBlue));
  auto& preview = Make("Preview").Add<Camera>();
  preview.Object().SetPosition({0, 0, -4});
  preview.cullingMask = {5};
  preview.background = kClear;
  preview.target = Texture::RenderTarget(32, 32);

  EXPECT_TRUE(LooksLike(ColorAt(Vec3(0)), kBlue));
  const Bitmap picture = Use<Renderer>().Capture(*preview.target);
  EXPECT_EQ(picture.At(16, 16), kRed);
  EXPECT_EQ(picture.At(1, 1), kClear);
}

TEST_F(RendererTest, AnIconFillsOnlyItsRegionAndDoesNotDisturbTheFrame) {
  const auto atlas = Texture::RenderTarget(64, 32);
  const auto card = Card(kGreen);
  // Overlays run during the frame, so the icon is drawn in the middle of it, and the blue card
  // shows whether the frame survived that.
  Use<RenderWorld>().overlays.push_back([&] {
    DrawList list(View({0, 0, -4}, kNoRotation, {}, {32, 32}));
    list.AddMesh(*card, Mat4(1), Use<RenderWorld>().PlainMaterial());
    Use<Renderer>().DrawIcon(*atlas, {32, 0, 32, 32}, list);
  });
  Show(Card(kBlue));
  EXPECT_TRUE(LooksLike(ColorAt(Vec3(0)), kBlue));
  const Bitmap icons = Use<Renderer>().Capture(*atlas);
  EXPECT_EQ(icons.At(48, 16), kGreen);
  EXPECT_EQ(icons.At(33, 1), kClear);
  EXPECT_EQ(icons.At(16, 16), kClear);
}

using CameraTest = EngineTest;

// OnScreen follows the order of enabling, while Main follows the flag. At the end shop still
// exists but is disabled, so neither finds a camera.
TEST_F(CameraTest, TheScreenGoesToTheLiveCameraEnabledLast) {
  auto& main = Make("Main").Add<Camera>();
  main.isMain = true;
  auto& shop = Make("Shop").Add<Camera>();
  EXPECT_EQ(Camera::OnScreen(), &shop);
  EXPECT_EQ(Camera::Main(), &main);
  shop.SetEnabled(false);
  EXPECT_EQ(Camera::OnScreen(), &main);
  main.Object().DestroyNow();
  EXPECT_EQ(Camera::OnScreen(), nullptr);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
