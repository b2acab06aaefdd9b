/*
 * Stacks canvas images one by one over a white wall in the world and checks the centre of the
 * picture after each, so that blending and covering are tested in order.
 */
#include "engine/render/flat/flat_batch.h"
#include "engine/render/render_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/support/picture_test.h"

namespace engine {
namespace {

using CanvasRendererTest = PictureTest;

TEST_F(CanvasRendererTest, SolidAndSeeThroughLayersKeepTheirOrderOverTheNearestWall) {
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
  FlatBatch wall;
  Use<RenderWorld>().worldPasses.push_back([&](const View& view) {
    // One hundredth beyond the near plane is about as close as the world can draw, and the canvas
    // must still cover it.
    const Vec3 origin = view.position + view.forward * camera->lens.nearClip * 1.01f;
    wall.AddRect({origin}, {Vec2(-9), Vec2(9)}, {}, kWhite);
    wall.Flush(view.viewProjection);
  });
  SceneObject& canvas = Make("Canvas");
  canvas.Add<RectTransform>();
  canvas.Add<Canvas>();

  // Each result builds on the one before: half red over white is (1, 0.5, 0.5), green hides that,
  // half blue over green is (0, 0.5, 0.5), and red hides all.
  const std::pair<Color, Color> layersAndResults[]{{red.WithAlpha(0.5f), {1, 0.5f, 0.5f, 1}},
                                                   {green, green},
                                                   {blue.WithAlpha(0.5f), {0, 0.5f, 0.5f, 1}},
                                                   {red, red}};
  for (const auto& [layer, result] : layersAndResults) {
    SceneObject& object = canvas.AddChild("Layer");
    object.Add<RectTransform>();
    object.Add<Image>().color = layer;
    EXPECT_TRUE(LooksLike(ColorAt(Vec3(0)), result));
  }
}

}  // namespace
}  // namespace engine
