/*
 * Draws three cells of three nested squares with one FlatBatch from a world pass, then checks both
 * the picture and the number of draw calls.
 */
#include "engine/render/flat/flat_batch.h"

#include "engine/render/render_world.h"
#include "engine/render/texture.h"
#include "tests/support/picture_test.h"

namespace engine {
namespace {

using FlatBatchTest = PictureTest;

TEST_F(FlatBatchTest, ARowOfCellsTakesTheCallsOfOneAndKeepsItsLayers) {
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
  const auto picture = Texture::FromBitmap({1, 1, green});
  FlatBatch batch;
  Use<RenderWorld>().worldPasses.push_back([&](const View& view) {
    for (const float x : {-8.0f, 0.0f, 8.0f}) {
      const auto square = [&](float reach) { return Rect{Vec2(x, 0) - reach, Vec2(x, 0) + reach}; };
      batch.AddRect({}, square(3), {}, red);
      batch.AddRect({}, square(2), {picture.get()}, kWhite);
      batch.AddRect({}, square(1), {}, kWhite);
    }
    batch.Flush(view.viewProjection);
  });

  // The heights 2.5, 1.5 and 0 fall on the visible parts of the squares reaching 3, 2 and 1.
  for (const float x : {-8.0f, 0.0f, 8.0f}) {
    EXPECT_TRUE(LooksLike(ColorAt({x, 2.5f, 0}), red));
    EXPECT_TRUE(LooksLike(ColorAt({x, 1.5f, 0}), green));
    EXPECT_TRUE(LooksLike(ColorAt({x, 0, 0}), kWhite));
  }
  // Nine rectangles in three calls: like layers of separate cells can share one, since they do not
  // overlap.
  EXPECT_EQ(Use<Renderer>().Stats().drawCalls, 3);
}

}  // namespace
}  // namespace engine
