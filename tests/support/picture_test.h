#pragma once

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "tests/support/engine_test.h"

namespace engine {

/// An engine with a small offscreen window, and a camera that looks at the origin from 10 units along -z
/// against a black background. The picture is 20 units high there.
class PictureTest : public EngineTest {
 protected:
  PictureTest() : EngineTest({.screen = {320, 200}}) {
    OpenWindow({.isOffscreen = true});
    camera = Make("Camera").Add<Camera>();
    camera->Object().SetPosition({0, 0, -10});
    camera->lens.fieldOfView = 90;
    camera->background = kBlack;
  }

  /// Draws a frame, and reads the pixel on which a point of the world falls.
  Color ColorAt(Vec3 point) const {
    const Vec2 pixel = camera->WorldToScreen(point).value();
    return Use<Renderer>().Capture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).ToColor();
  }

  Ref<Camera> camera;
};

inline testing::AssertionResult LooksLike(Color actual, Color expected, float tolerance = 0.03f) {
  const Color gap = actual - expected;
  if (std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << fmt::format("it is ({:.2f}, {:.2f}, {:.2f}, {:.2f})", actual.r,
                                                    actual.g, actual.b, actual.a);
}

}  // namespace engine
