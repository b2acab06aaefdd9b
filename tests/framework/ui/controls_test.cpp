/*
 * Sends finger presses to a button and a guide mask on a small canvas. The fixture builds one
 * button in the middle of the screen and connects its three click signals to a shared trace, so a
 * test reads which clicks were reported and in what order. Tap presses, waits, lifts and waits
 * again, and its two times decide what kind of click results.
 */
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/ui/guide_mask.h"
#include "framework/ui/ui_button.h"
#include "framework/ui/ui_presets.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

constexpr Vec2 kMiddle{640, 360};

struct ControlsTest : EngineTest {
  ControlsTest() {
    button.OnClick.Connect(&root, [this] { trace += "click "; });
    button.OnDoubleClick.Connect(&root, [this] { trace += "double "; });
    button.OnLongClick.Connect(&root, [this] { trace += "long "; });
  }

  void Tap(double heldSeconds, double thenSeconds) {
    Use<Input>().PressFinger(0, kMiddle);
    StepSeconds(heldSeconds);
    Use<Input>().LiftFinger(0, kMiddle);
    StepSeconds(thenSeconds);
  }

  SceneObject& root = Make("UI", [](SceneObject& ui) {
    ui.Add<Canvas>(0);
    ui.Add<GraphicRaycaster>();
    SceneObject& face = ui.AddChild("Button");
    face.Add<RectTransform>().Place(Anchor::Center, Vec2(0), Vec2(100));
    face.Add<Image>();
    face.Add<UIButton>();
  });
  UIButton& button = root.Child("Button").Get<UIButton>();
  std::string trace;
};

TEST_F(ControlsTest, AButtonRestsAfterAClickAndKnowsALongOne) {
  // The second tap comes 0.25 seconds after the first and is swallowed while the button rests. The
  // third is held for 0.6 seconds and counts as long.
  Tap(0.05, 0.25);
  Tap(0.05, 0.5);
  Tap(0.6, 0.5);
  EXPECT_EQ(trace, "click long ");
}

TEST_F(ControlsTest, ADelayedClickGivesWayToADoubleOne) {
  button.singleClickMode = SingleClickMode::Delayed;
  // The second tap follows after 0.05 seconds, so the click that was held back is dropped. A lone
  // tap still gets its click once the wait is over.
  Tap(0.05, 0.05);
  Tap(0.05, 0.5);
  EXPECT_EQ(trace, "double ");
  Tap(0.05, 0.5);
  EXPECT_EQ(trace, "double click ");
}

TEST_F(ControlsTest, AClickedButtonHoldsItsStateUntilItGoesBackToItsLoop) {
  button.clickAnimation = UIPresets::Get(AnimationType::State, "Pressed");
  button.normalLoop = UIPresets::Get(AnimationType::Loop, "Pulse");
  Tap(0.05, 1);
  // A second after the tap the scale of the state is still there. The loop hasn't taken over, as
  // the button wasn't deselected.
  EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 0.92f);

  button.clickAnimation = UIPresets::Get(AnimationType::Punch, "Bump");
  button.deselectAfterClick = true;
  Tap(0.05, 0.1);
  // The punch is still under way here. Once it is over the button is deselected and the scale
  // follows the loop.
  EXPECT_GT(button.Object().LocalScale().x, 1.1f);
  StepSeconds(0.85);
  EXPECT_FALSE(button.IsSelected());
  EXPECT_NEAR(button.Object().LocalScale().x, 1.07f, 0.01f);
}

TEST_F(ControlsTest, AGuideMaskLetsTouchesThroughOnlyItsHole) {
  SceneObject& veil = root.AddChild("Guide");
  veil.Add<GuideMask>();
  GuideMask::Self()->Play(button.Object().Get<RectTransform>());
  EXPECT_EQ(HitTest(kMiddle), &button.Object());
  // The button reaches 50 units to each side of the middle, so 60 lies outside the hole and hits
  // the veil.
  EXPECT_EQ(HitTest(kMiddle + Vec2(60, 0)), &veil);
  GuideMask::Self()->Close();
  EXPECT_EQ(HitTest(kMiddle + Vec2(60, 0)), nullptr);
}

}  // namespace
}  // namespace framework
