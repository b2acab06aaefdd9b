/*
 * Checks sprites, lines, trails and particle systems in two ways. The picture tests read back the
 * colour drawn at a world position, while the others look at the quads that a drawable submits, so
 * they need no pixels. Time passes by explicit steps between the checks. The last test feeds the
 * emitter reader text that it must reject.
 */
#include "engine/assets/assets.h"
#include "engine/effects/line_renderer.h"
#include "engine/effects/particle_effect.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/sprite_renderer.h"
#include "engine/effects/trail_renderer.h"
#include "tests/support/picture_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};

using EffectPictureTest = PictureTest;

TEST_F(EffectPictureTest, ARingIsABareTrackAt360AndFillsClockwise) {
  SpriteRenderer& ring = AddArcRing(Make("Ring"), 10, kRed);
  ring.facing = SpriteFacing::Upright;
  const struct {
    float arc;
    Color right, left;
  } kCases[] = {{360, kWhite, kWhite}, {180, kRed, kWhite}, {0, kRed, kRed}, {-12, kRed, kRed}};
  for (const auto& [arc, right, left] : kCases) {
    // The value is the unfilled part in degrees: 360 leaves the bare white track, 180 leaves the
    // left half white, and 0 or less is red on both sides.
    ring.OwnMaterial()->SetFloat("_Arc2", arc);
    EXPECT_TRUE(LooksLike(ColorAt({4, 0, 0}), right, 0.1f)) << arc;
    EXPECT_TRUE(LooksLike(ColorAt({-4, 0, 0}), left, 0.1f)) << arc;
  }
  // At 6.4 from the centre this point is off a ring 10 across, though still within the square
  // around it, so the background shows.
  EXPECT_TRUE(LooksLike(ColorAt({4.5f, 4.5f, 0}), kBlack));
}

TEST_F(EffectPictureTest, ALineRepeatsItsTextureAndScrollsItTowardItsEnd) {
  Bitmap stripe(8, 1, kWhite);
  for (int x = 0; x < 4; ++x) stripe.At(x, 0) = kRed;
  auto& line = Make("Line").Add<LineRenderer>();
  line.points = {{0, 0, 0}, {8, 0, 0}};
  Material& material = *line.OwnMaterial();
  material.SetTexture(Material::kBaseMap, Texture::FromBitmap(stripe, TextureWrap::Repeat));
  // Two repeats over 8 units are 4 units long apiece: red from 0 to 2, white to 4, red to 6, white
  // to 8.
  material.tiling = {2, 1};
  EXPECT_TRUE(LooksLike(ColorAt({3, 0, 0}), kWhite));
  EXPECT_TRUE(LooksLike(ColorAt({5, 0, 0}), kRed));

  // A quarter of a second at 1 repeat per second shifts the pattern by 1 unit, so white covers 3
  // to 5 and red 5 to 7. Scrolling the other way would swap the two colours.
  material.scroll = {1, 0};
  StepSeconds(0.25);
  EXPECT_TRUE(LooksLike(ColorAt({4, 0, 0}), kWhite));
  EXPECT_TRUE(LooksLike(ColorAt({6, 0, 0}), kRed));
}

class EffectTest : public EngineTest {
 protected:
  /// What a camera far from the origin would be sent.
  static std::vector<Quad> QuadsOf(Drawable& drawable) {
    DrawList list(View({0, 0, -1000}, kNoRotation, {}, {100, 100}));
    drawable.Submit(list, Detail::Full);
    return list.Quads();
  }
};

TEST_F(EffectTest, ATrailFollowsItsObjectAndFadesWhenItRests) {
  auto& trail = Make("Bullet").Add<TrailRenderer>();
  for (int frame = 0; frame <= 60; ++frame) {
    trail.Object().SetPosition({frame, 0, 0});
    Step();
  }
  // At one unit per frame, the trail keeps about the last 15 frames of movement.
  EXPECT_NEAR(trail.WorldBounds().min.x, 45, 1.1f);
  EXPECT_NEAR(trail.WorldBounds().max.x, 60, 0.2f);
  StepSeconds(0.5);
  EXPECT_TRUE(QuadsOf(trail).empty());
}

TEST_F(EffectTest, ABurstEndsByItselfAndCanBePlayedAgain) {
  auto& smoke = Make("Smoke").Add<ParticleSystem>("smoke");
  EXPECT_FALSE(QuadsOf(smoke).empty());
  StepSeconds(0.3);
  EXPECT_TRUE(smoke.IsAlive());
  EXPECT_FALSE(smoke.IsEmitting());
  StepSeconds(0.6);
  EXPECT_FALSE(smoke.IsAlive());
  EXPECT_TRUE(QuadsOf(smoke).empty());
  smoke.Play();
  EXPECT_TRUE(smoke.IsAlive());
}

TEST_F(EffectTest, AnEndlessEffectFadesOrVanishesWhenItsParentIsStopped) {
  auto& parent = Make("Hit").Add<ParticleSystem>("bullet_hit");
  auto& child = parent.Object().AddChild("Stars").Add<ParticleSystem>("stun");
  StepSeconds(5);
  EXPECT_TRUE(parent.IsAlive());
  // The parent's own particles are gone by now; the default question also counts the endless
  // child.
  EXPECT_FALSE(parent.IsAlive(Children::Exclude));

  child.Clear();
  EXPECT_TRUE(QuadsOf(child).empty());
  StepSeconds(0.3);
  parent.Stop();
  EXPECT_FALSE(child.IsEmitting());
  EXPECT_TRUE(parent.IsAlive());
  StepSeconds(0.5);
  EXPECT_FALSE(parent.IsAlive());

  parent.Play();
  Step();
  parent.Stop(StopMode::Clear);
  EXPECT_FALSE(parent.IsAlive());
}

TEST_F(EffectTest, EveryEffectShowsAndStaysInsideItsBoundsAtAnyScale) {
  for (const std::string& file : Assets::List("effects")) {
    // Takes what lies between the first slash and the last dot: "effects/smoke.json" would give
    // "smoke".
    const std::string name = file.substr(file.find('/') + 1, file.rfind('.') - file.find('/') - 1);
    auto& system = Make(name).Add<ParticleSystem>(name);
    system.Object().SetLocalPose({{20, 0, 0}, FromYaw(40), Vec3(5)});
    int shown = 0;
    for (int frame = 0; frame < 90; ++frame, Step()) {
      for (const Quad& quad : QuadsOf(system)) {
        ++shown;
        ASSERT_TRUE(system.WorldBounds().Contains((quad[0].position + quad[2].position) / 2.0f)) << name;
      }
    }
    // An effect that submits no quads would pass the bounds check above without being tested.
    EXPECT_GT(shown, 0) << name;
  }
}

TEST_F(EffectTest, AnEmitterThatCannotWorkIsRefused) {
  for (const char* text :
       {R"({"sprite": "Star"})", R"({"sprite": "Star", "rate": 5})",
        R"({"sprite": "Star", "burst": 1, "life": [2, 1]})",
        R"({"sprite": "Star", "burst": 1, "colors": []})", R"({"sprite": "Star", "burst": 1, "sped": 3})"}) {
    EXPECT_THROW(Emitter::Read(Json::Parse(text, "effect")), DataError) << text;
  }
}

}  // namespace
}  // namespace engine
