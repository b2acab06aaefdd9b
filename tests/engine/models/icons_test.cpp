/*
 * Checks that icons are drawn a few at a time as their regions are asked for, and that a finished
 * icon is opaque in the middle and clear at its corner.
 */
#include "engine/models/icons.h"

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using IconsTest = EngineTest;

TEST_F(IconsTest, APageOfNewIconsFillsInOverSeveralFrames) {
  std::vector<Sprite> sprites;
  for (int i = 0; i < 20; ++i)
    sprites.push_back(Use<Icons>().Make(std::to_string(i), {{{"creatures/radishoo"}}}));
  OpenWindow({.isOffscreen = true});
  Use<Renderer>().isDrawing = false;
  const auto regionOf = [](const Sprite& sprite) { return sprite.Resolve(Vec2(64)).region; };
  const auto countShown = [&] {
    // A region has no texture until its icon is drawn.
    return std::ranges::count_if(sprites, [&](const Sprite& sprite) { return regionOf(sprite).texture; });
  };

  const auto atFirst = countShown();
  EXPECT_LT(atFirst, 5);
  Step();
  EXPECT_GT(countShown(), atFirst);
  // From here on, resolving a sprite draws its icon at once, so the count reaches 20 without
  // another step.
  Use<Icons>().drawsAllAtOnce = true;
  ASSERT_EQ(countShown(), 20);

  const TextureRegion last = regionOf(sprites.back());
  const Bitmap page = Use<Renderer>().Capture(*last.texture);
  const auto alphaAt = [&](Vec2 uv) { return page.At(uv.x * page.width, uv.y * page.height).a; };
  EXPECT_EQ(alphaAt(last.uv.Center()), 255);
  EXPECT_EQ(alphaAt(last.uv.min), 0);
}

}  // namespace
}  // namespace engine
