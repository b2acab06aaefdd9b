/*
 * Checks which behaviours tick in a frame and in what order. Each Ticker adds its object's name to
 * one shared trace, and Frame runs a frame and returns the trace while emptying it, so a result
 * covers a single frame.
 */
#include "framework/core/tick_manager.h"

#include "tests/support/engine_test.h"

namespace framework {
namespace {

struct Ticker : TickableBehaviour {
  explicit Ticker(std::string& trace) : trace(trace) {}
  void OnTickableUpdated(float) override {
    trace += Object().name;
    // The action is taken out before it runs, so it happens a single time even when it throws.
    if (once) std::exchange(once, nullptr)();
  }
  void OnTickableFixedUpdated(float dt) override { fixedTime += dt; }

  std::string& trace;
  std::function<void()> once;
  float fixedTime = 0;
};

struct TickTest : EngineTest {
  Ticker& Add(std::string name) { return Make(std::move(name)).Add<Ticker>(trace); }
  std::string Frame() {
    Step();
    return std::exchange(trace, "");
  }

  std::string trace;
  TickManager& manager = Make("Ticks").Add<TickManager>();
  Ticker& a = Add("A");
  Ticker& b = Add("B");
  Ticker& c = Add("C");
};

TEST_F(TickTest, TicksInTheOrderOfTheLastEnabling) {
  EXPECT_EQ(Frame(), "ABC");
  a.SetEnabled(false);
  a.SetEnabled(true);
  EXPECT_EQ(Frame(), "BCA");
  c.Object().DestroyNow();
  EXPECT_EQ(Frame(), "BA");
  EXPECT_EQ(manager.TickableList().size(), 2u);
  StepSeconds(1);
  // Three single frames and one second have passed, which makes about 1.05 seconds at 60 frames a
  // second.
  EXPECT_NEAR(a.fixedTime, 1.05f, 0.02f);
}

TEST_F(TickTest, ANewcomerTicksAtOnceAndTheSuccessorOfALeaverMissesAFrame) {
  a.once = [&] { Add("D"); };
  b.once = [&] { b.SetEnabled(false); };
  // D joins the end of the list during A's tick and still has its turn. When B leaves, C is passed
  // over until the next frame.
  EXPECT_EQ(Frame(), "ABD");
  EXPECT_EQ(Frame(), "ACD");
}

TEST_F(TickTest, AnExceptionEndsOnlyThatPass) {
  expectedFaults = 1;
  b.once = [] { throw std::runtime_error("broken"); };
  // The exception costs C its tick in this frame, but B stays enabled and the next pass is
  // complete.
  EXPECT_EQ(Frame(), "AB");
  EXPECT_EQ(Frame(), "ABC");
}

TEST_F(TickTest, WithoutAManagerEnablingIsReported) {
  manager.Object().DestroyNow();
  Add("D").SetEnabled(false);
  // Enabling D on creation makes the one report. Disabling it adds no second.
  EXPECT_EQ(Logged("\"D\" cannot tick"), 1);
}

}  // namespace
}  // namespace framework
