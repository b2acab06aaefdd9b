/*
 * Runs the real main loop with a component that fails in two ways. An ordinary exception is logged
 * and the loop goes on to the next frame, whereas a missing asset ends the loop: its DataError
 * reaches the caller, after OnQuit has been called.
 */
#include "engine/platform/main_loop.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using MainLoopTest = EngineTest;

TEST_F(MainLoopTest, AnOrdinaryFaultEndsItsCallButABrokenAssetQuitsTheGame) {
  struct Loader : Component {
    void OnUpdate() override {
      if (++frames == 1) throw std::runtime_error("a slip");
      // The loop has no other way out.
      if (frames > 2) std::abort();
      // The file doesn't exist, so this throws the DataError that the test expects from the loop.
      Assets::ReadJson("models/lost.json");
    }
    void OnLateUpdate() override {
      if (frames == 2) throw std::runtime_error("a consequence");
    }
    void OnQuit() override { hasQuit = true; }

    int frames = 0;
    bool hasQuit = false;
  };
  const auto& loader = Make("Loader").Add<Loader>();
  Use<Application>().targetFrameRate = 0;
  expectedFaults = 3;

  EXPECT_THROW(RunMainLoop(*engine, OpenWindow({.isOffscreen = true})), DataError);
  EXPECT_TRUE(loader.hasQuit);
  EXPECT_EQ(Logged("a slip"), 1);
  // A fault that comes after the broken asset in the same frame must not be logged as if it were a
  // separate one.
  EXPECT_EQ(Logged("a consequence"), 0);
}

}  // namespace
}  // namespace engine
