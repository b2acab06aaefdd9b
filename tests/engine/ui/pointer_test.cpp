/*
 * Drives buttons, a joystick, a scroll view and particles with simulated fingers, keys and wheel.
 * ShowButtons builds a screen whose buttons append their names to clicks, and the tests compare
 * that list with what should have been pressed. The fingers helper steps the engine by itself,
 * while changes made through input take effect only once something steps. Positions are screen
 * pixels, y up, on a 1280x720 screen.
 */
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_particles.h"
#include "tests/engine/ui/canvas_test.h"

namespace engine {
namespace {

using Clicks = std::vector<std::string>;

class PointerTest : public CanvasTest {
 protected:
  static constexpr Vec2 kMiddle{640, 360};

  void ShowButtons(std::string_view nodes) {
    // Inactive buttons are connected too, so one that a test activates later is also recorded.
    // Show sets screen before the loop body uses it as the owner of the connections.
    for (const Ref<Button>& button : Show(nodes).FindAllInChildren<Button>(Include::Inactive)) {
      button->onClick.Connect(screen.Get(), [this, button] { clicks.push_back(button->Object().name); });
    }
  }

  /// 31 rows of 100 in a viewport of 600.
  ScrollView& ShowList() {
    // The content is 31 * 100 + 30 * 10 + 2 * 20 = 3440 high, which leaves 2840 to scroll.
    ShowButtons(R"({"name": "List", "size": [400, 600], "scroll": "Vertical", "children": [
      {"anchor": "FillTop", "layout": "Vertical", "spacing": 10, "padding": 20, "fit": true, "children": [
        {"name": "Row{}", "repeat": 31, "anchor": "FillX", "size": [0, 100], "button": true}]}]})");
    return Node("List").Get<ScrollView>();
  }

  // Empties the list as it returns it, so the next check sees only newer clicks.
  Clicks TakeClicks() { return std::exchange(clicks, {}); }
  Input& input = Use<Input>();
  Clicks clicks;
};

TEST_F(PointerTest, ATapClicksOnlyWhenItEndsOnTheButtonItBeganOn) {
  ShowButtons(R"({"name": "Ok", "style": "button", "children": [{"size": [40, 40], "image": "coin"}]})");
  // The coin lies over the button's centre, so this tap also shows that a child image passes the
  // click to its button.
  fingers.TapAt(kMiddle);
  EXPECT_EQ(TakeClicks(), Clicks{"Ok"});

  // One drag ends off the button and the other begins off it. Neither may click, nor may
  // ReleaseAll or the tap on the disabled button; the last check covers all four.
  fingers.Drag(kMiddle, {10, 10});
  fingers.Drag({10, 10}, kMiddle);
  input.PressFinger(1, kMiddle);
  Step();
  EXPECT_LT(Node("Ok").Get<Button>().DipScale(), 1);
  input.ReleaseAll();
  Step(20);
  EXPECT_EQ(Node("Ok").Get<Button>().DipScale(), 1);
  Node("Ok").Get<Button>().SetEnabled(false);
  fingers.TapAt(kMiddle);
  EXPECT_EQ(TakeClicks(), Clicks{});
}

TEST_F(PointerTest, ACoverStopsTapsAndKeysOnlyWhileItTakesInput) {
  ShowButtons(
      R"({"name": "Cover", "canvas": 5, "group": 1, "image": ""}, {"name": "Buy", "style": "button", "key": "E"})");
  SceneObject& cover = Node("Cover");
  // Each entry is a different way to let input through the cover. The inner loop ends with true,
  // so the cover is whole again before the next entry is tried.
  const std::pair<const char*, std::function<void(bool)>> kSwitches[] = {
      {"object", [&](bool isOn) { cover.SetActive(isOn); }},
      {"canvas", [&](bool isOn) { cover.Get<Canvas>().SetEnabled(isOn); }},
      {"raycaster", [&](bool isOn) { cover.Get<GraphicRaycaster>().SetEnabled(isOn); }},
      {"order", [&](bool isOn) { cover.Get<Canvas>().SetSortingOrder(isOn ? 5 : -1); }},
      {"group", [&](bool isOn) { cover.Get<CanvasGroup>().takesInput = isOn; }},
      {"alpha", [&](bool isOn) { cover.Get<CanvasGroup>().alpha = isOn; }}};
  for (const auto& [name, setCovering] : kSwitches) {
    for (const bool isCovering : {false, true}) {
      setCovering(isCovering);
      fingers.TapAt(kMiddle);
      fingers.Press(Key::E);
      // Uncovered, the tap and the key give one click each, hence 2.
      EXPECT_EQ(TakeClicks().size(), isCovering ? 0u : 2u) << name;
      EXPECT_EQ(ReachablePoint(Node("Buy")).has_value(), !isCovering) << name;
    }
  }
}

TEST_F(PointerTest, AKeyGoesToTheTopmostButtonEvenWhilePaused) {
  ShowButtons(R"({"name": "Top", "style": "button", "key": "Escape", "canvas": 9, "at": [300, 0]},
                 {"name": "Low", "style": "button", "key": "Escape"})");
  Use<Application>().SetPaused(PauseReason::Covered, true);
  fingers.Press(Key::Escape);
  Node("Top").SetActive(false);
  fingers.Press(Key::Escape);
  // Each press reaches one button only: Low hears nothing until Top is inactive.
  EXPECT_EQ(clicks, (Clicks{"Top", "Low"}));
}

TEST_F(PointerTest, AHalfCoveredButtonIsReachedWhereItShows) {
  ShowButtons(R"({"name": "Ok", "style": "button"}, {"size": [100, 200], "image": ""})");
  // The second node lies over the button's centre, so Tap has to find a point beside it.
  ASSERT_TRUE(fingers.Tap(Node("Ok")));
  EXPECT_EQ(clicks, Clicks{"Ok"});
}

TEST_F(PointerTest, AButtonMayDestroyItsOwnScreen) {
  ShowButtons(R"({"name": "Ok", "style": "button"})");
  Node("Ok").Get<Button>().onClick.Connect(screen.Get(), [&] { screen->DestroyNow(); });
  // Finger 1 still holds the button when the tap destroys the screen from inside onClick. Lifting
  // it afterwards must neither touch the destroyed button nor add a second click.
  input.PressFinger(1, kMiddle);
  fingers.TapAt(kMiddle);
  input.LiftFinger(1, kMiddle);
  Step();
  EXPECT_EQ(clicks, Clicks{"Ok"});
}

TEST_F(PointerTest, OneFingerSteersWhileAnotherTaps) {
  ShowButtons(R"({"name": "Stick", "style": "joystick"}, {"name": "Jump", "style": "button"})");
  const Vec2 rest = RectOf("Stick").Center();
  input.PressFinger(1, rest);
  // Full deflection is 70 pixels, so 35 gives 0.5. The later move of 400 is held to 1, with the
  // knob 70 from its rest.
  input.MoveFinger(1, rest + Vec2(35, 0));
  ASSERT_TRUE(fingers.Tap(Node("Jump")));
  EXPECT_EQ(clicks, Clicks{"Jump"});
  EXPECT_EQ(Joystick::AxesOf("Move"), Vec2(0.5f, 0));

  input.MoveFinger(1, rest + Vec2(0, 400));
  fingers.TapAt(rest);
  EXPECT_EQ(Joystick::AxesOf("Move"), Vec2(0, 1)) << "a second finger does not take the stick";
  EXPECT_EQ(RectOf("Knob").Center(), rest + Vec2(0, 70));

  // After a reset the finger that is still down no longer steers; its next move leaves the axes at
  // 0.
  Joystick::Find("Move")->Reset();
  input.MoveFinger(1, rest + Vec2(50, 50));
  Step();
  EXPECT_EQ(Joystick::AxesOf("Move"), Vec2(0));
}

TEST_F(PointerTest, KeysDeflectTheJoystickOnlyWhileItIsUncovered) {
  Show(R"({"name": "Stick", "style": "joystick"}, {"name": "Cover", "image": "", "active": false})");
  input.SetKey(Key::W, true);
  input.SetKey(Key::Left, true);
  Step();
  // W and Left combine to (-1, 1), which is normalized so that a diagonal is no stronger than a
  // straight push.
  EXPECT_EQ(Joystick::AxesOf("Move"), Normalized(Vec2(-1, 1)));
  Node("Cover").SetActive(true);
  Step();
  EXPECT_EQ(Joystick::AxesOf("Move"), Vec2(0));
}

TEST_F(PointerTest, ADragFromARowScrollsInsteadOfClickingAndGlidesToRest) {
  const ScrollView& list = ShowList();
  // Dragging up moves the content up with the finger and shows later rows. The list then glides on
  // by itself, well beyond the 200 that were dragged.
  fingers.Drag(kMiddle, kMiddle + Vec2(0, 200));
  EXPECT_NEAR(list.content->AnchoredPosition().y, 200, 40);
  ASSERT_TRUE(StepUntil([&] { return !list.IsMoving(); }));
  EXPECT_GT(list.content->AnchoredPosition().y, 400);

  fingers.Drag(kMiddle, kMiddle + Vec2(0, -3000));
  // A normalized position of 1 is the top, so a value above 1 means the content was pulled past
  // its edge.
  EXPECT_GT(list.NormalizedPosition(), 1);
  StepSeconds(2);
  EXPECT_EQ(list.NormalizedPosition(), 1) << "it springs back to the top";
  EXPECT_EQ(clicks, Clicks{});
}

TEST_F(PointerTest, RowsOutOfViewAreReachedByScrolling) {
  ScrollView& list = ShowList();
  EXPECT_EQ(list.content->Size(), Vec2(400, 3440));
  EXPECT_FALSE(IsOnScreen(Node("Row7")));
  // The viewport spans y 60 to 660 and Row6 spans -10 to 90, so this point is on the row but in
  // its clipped part and must not click.
  fingers.TapAt({640, 40});
  ASSERT_TRUE(fingers.ScrollTo(Node("Row31")));
  ASSERT_TRUE(fingers.Tap(Node("Row31")));
  EXPECT_EQ(clicks, Clicks{"Row31"});

  // Row21 begins 20 + 20 * 110 = 2220 below the content's top. Scrolling 2220 - 250 = 1970 of 2840
  // leaves it 250 below the viewport's top, so it spans 660 - 350 = 310 to 410.
  list.SetNormalizedPosition(1 - (20 + 20 * 110 - 250) / 2840.0f);
  EXPECT_TRUE(IsNear(RectOf("Row21"), {{460, 310}, {820, 410}}));
  input.TurnWheel(100, kMiddle);
  Step();
  EXPECT_EQ(list.NormalizedPosition(), 1);

  list.SetEnabled(false);
  fingers.Drag(kMiddle, kMiddle + Vec2(0, 200));
  EXPECT_EQ(list.NormalizedPosition(), 1);
}

TEST_F(PointerTest, EveryBurstOfParticlesArrivesOnce) {
  auto& particles = Show(R"({"particles": "coin", "seconds": 1})").Children().front()->Get<UiParticles>();
  int arrivals = 0;
  particles.onFirstParticleArrived.Connect(screen.Get(), [&] { ++arrivals; });
  particles.Play();
  StepSeconds(0.5);
  // The second burst starts while the first is in flight. At 1.1 seconds only the first has
  // arrived; the second follows about 1.5 seconds in and must not replace it.
  particles.Play();
  StepSeconds(0.6);
  EXPECT_EQ(arrivals, 1);
  StepSeconds(2);
  EXPECT_EQ(arrivals, 2);
  EXPECT_FALSE(particles.IsPlaying());
}

}  // namespace
}  // namespace engine
