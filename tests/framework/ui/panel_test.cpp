/*
 * Drives panels through showing, hiding, looping and going back, and judges them by their events,
 * hit tests and captured pixels. The fixture sets up a canvas whose Screens manager hands out
 * backgrounds, and Add builds a Dialog with a panel and a board on it. The Dialog writes its
 * animation events to a trace. Events don't come at once when Show is called, so a test has to
 * step frames before it reads the trace or the picture.
 */
#include "engine/assets/json.h"
#include "engine/core/clock.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/ui_manager_singleton.h"
#include "framework/ui/ui_navigation.h"
#include "framework/ui/ui_presets.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

constexpr Vec2 kMiddle{640, 360};
// Lies outside the board, so a touch here meets a background or nothing.
constexpr Vec2 kCorner{5, 5};

struct Screens : UIManagerSingleton<Screens> {};

struct Dialog : BaseUI {
  void OnValidate() override {}
  void OnStart() override {
    if (showsAtStart) Show();
  }
  void OnInAnimationStart() override { trace += "in "; }
  void OnInAnimationFinish() override { trace += "shown "; }
  void OnOutAnimationStart() override { trace += "out "; }
  void OnOutAnimationFinish() override { trace += "hidden "; }

  bool IsSeen() const { return IsOnScreen(Object().Child("Board")); }

  bool showsAtStart = false;
  std::string trace;
};

struct PanelTest : EngineTest {
  // The adjust function runs inside the same build as the panel, before the first frame, so its
  // settings are in place when the dialog starts.
  Dialog& Add(const PanelOptions& options = {10}, const std::function<void(UIPanel&)>& adjust = {}) {
    SceneObject& object = root.AddChild("Dialog");
    Use<Scene>().Build([&] {
      object.Add<Dialog>();
      UIPanel& panel = MakePanel(object, options);
      if (adjust) adjust(panel);
      SceneObject& board = object.AddChild("Board");
      board.Add<RectTransform>().Place(Anchor::Center, Vec2(0), {400, 300});
      board.Add<Image>();
    });
    return object.Get<Dialog>();
  }

  SceneObject& root = Make("UI", [](SceneObject& ui) {
    ui.Add<Canvas>(0);
    ui.Add<GraphicRaycaster>();
    ui.Add<Screens>().background = BackgroundTemplate();
  });
};

TEST_F(PanelTest, ALoopSwingsUntilThePanelIsHidden) {
  Dialog& dialog = Add({.sortingOrder = 10, .inPreset = "Fade", .startHidden = false});
  Step();
  Anim pulse{AnimationType::Loop};
  pulse.scale.enabled = true;
  pulse.scale.target = Vec3(2);
  pulse.scale.duration = 1;
  dialog.UiElement().PlayLoop(pulse);
  // The scale takes one second to reach 2 and another to return to 1, so whole seconds fall on the
  // turning points.
  for (const float scale : {2.0f, 1.0f, 2.0f}) {
    StepSeconds(1);
    EXPECT_TRUE(IsNear(dialog.Object().LocalScale(), Vec3(scale), 0.1f));
  }
  dialog.Hide();
  // Hiding must end the loop where it stands, neither letting it run on nor snapping the scale
  // back.
  const Vec3 stoppedAt = dialog.Object().LocalScale();
  StepSeconds(1);
  EXPECT_EQ(dialog.Object().LocalScale(), stoppedAt);
}

TEST_F(PanelTest, APanelOpensAndClosesOverItsBackgroundOnRealTime) {
  // Game time stands still, so an animation that used it would never get past its first moment.
  Time::SetScale(0);
  Dialog& dialog = Add();
  Step();
  dialog.Show();
  // The repeated call must not start a second animation, which would put "in " into the trace
  // twice.
  dialog.Show();
  EXPECT_TRUE(dialog.IsVisible());
  EXPECT_EQ(dialog.trace, "");
  Step(2);
  EXPECT_EQ(dialog.trace, "in ");
  EXPECT_LT(dialog.Object().LocalScale().x, 0.95f);

  StepSeconds(0.5);
  EXPECT_EQ(dialog.Object().LocalScale(), Vec3(1));
  EXPECT_EQ(HitTest(kMiddle), &dialog.Object().Child("Board"));
  EXPECT_EQ(HitTest(kCorner), &dialog.UiElement().Background()->Object());
  // The background is sorted one below its panel, 10 - 1.
  EXPECT_EQ(dialog.UiElement().Background()->canvas->SortingOrder(), 9);

  dialog.Hide();
  EXPECT_FALSE(dialog.IsVisible());
  StepSeconds(0.5);
  EXPECT_EQ(dialog.trace, "in shown out hidden ");
  EXPECT_EQ(HitTest(kMiddle), nullptr);
  // Without disableWhenHidden the object stays active after hiding, and no tween may be left
  // behind.
  EXPECT_TRUE(dialog.Object().IsActive());
  EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(PanelTest, TheBackgroundDimsAllButItsPanelInThePicture) {
  OpenWindow({.isOffscreen = true});
  Use<Renderer>().isDrawing = false;
  // A plain white image behind everything gives the background a known colour to dim.
  root.Add<Image>();
  Dialog& dialog = Add();
  dialog.Object().Child("Board").Get<Image>().color = Color::Hex(0xFF0000);
  Step();
  const Bitmap before = Use<Renderer>().Capture();
  EXPECT_EQ(before.At(640, 360), Color32(kWhite));

  dialog.Show();
  StepSeconds(0.5);
  const Bitmap open = Use<Renderer>().Capture();
  EXPECT_EQ(open.At(640, 360), Color32(Color::Hex(0xFF0000)));
  // White is mixed with the background's colour by its alpha. With a green of 0 and an alpha of
  // 0.5, for instance, 1 would become 0.5.
  EXPECT_NEAR(open.At(5, 5).ToColor().g, Lerp(1.0f, ColorUtils::UIBg.g, ColorUtils::UIBg.a), 0.01f);

  dialog.Hide();
  StepSeconds(0.5);
  EXPECT_TRUE(Use<Renderer>().Capture().pixels == before.pixels);
}

TEST_F(PanelTest, EveryPresetEndsAtRestAndOutOfSight) {
  for (const std::string& path : UIPresets::Catalogue(AnimationType::In)) {
    // Presets outside this folder are left out. The five characters of "Game/" are cut off below,
    // as the name is given without them.
    if (!path.starts_with("Game/")) continue;
    SCOPED_TRACE(path);
    // The canvas stays enabled, so the animation itself has to bring the board out of sight. A
    // disabled canvas would hide a preset that falls short.
    Dialog& dialog =
        Add({.inPreset = path.substr(5)}, [](UIPanel& panel) { panel.dontDisableCanvasWhenHidden = true; });
    dialog.Show();
    StepSeconds(0.5);
    // The board is 400 by 300 around (640, 360), which gives corners at (440, 210) and (840, 510)
    // if no offset or scale remains.
    EXPECT_EQ(dialog.Object().Child("Board").Get<RectTransform>().ScreenRect(),
              (Rect{{440, 210}, {840, 510}}));
    EXPECT_EQ(dialog.Object().Get<CanvasGroup>().alpha, 1);
    dialog.Hide();
    StepSeconds(0.5);
    EXPECT_FALSE(dialog.IsSeen());
  }
  EXPECT_THROW(UIPresets::Get(AnimationType::In, "Plop"), DataError);
}

TEST_F(PanelTest, AHiddenStartIsNeverSeenAndDoesNotUndoAnEarlyShow) {
  const auto disables = [](UIPanel& panel) {
    panel.disableWhenHidden = true;
    panel.outAnimations = {AnimationType::Out, {}, {{.enabled = true}}};
  };
  Dialog& hidden = Add({10}, disables);
  Dialog& shownAtStart = Add({20}, disables);
  Dialog& shownBeforeStart = Add({30}, disables);
  // OnStart runs in the first frame, so the flag is still in time here. The third dialog is shown
  // even before that, and the hidden start must not override it.
  shownAtStart.showsAtStart = true;
  shownBeforeStart.Show();
  Step();
  EXPECT_FALSE(hidden.IsSeen());
  StepSeconds(1);
  // Starting hidden is not a hide and raises no events.
  EXPECT_EQ(hidden.trace, "");
  EXPECT_TRUE(shownAtStart.IsSeen());
  EXPECT_TRUE(shownBeforeStart.IsSeen());
}

TEST_F(PanelTest, APanelThatAnimatesAtStartWaitsForItsDelay) {
  Dialog& dialog = Add({10}, [](UIPanel& panel) {
    panel.animateAtStart = true;
    // Both parts are delayed. The checks at 0.25 and 0.35 seconds lie on either side of the 0.3.
    panel.inAnimations.scale.startDelay = panel.inAnimations.fade.startDelay = 0.3f;
  });
  StepSeconds(0.25);
  EXPECT_FALSE(dialog.IsVisible());
  StepSeconds(0.1);
  EXPECT_TRUE(dialog.IsVisible());
}

TEST_F(PanelTest, TheLaterOfAShowAndAHideWins) {
  Dialog& dialog = Add();
  // The opposite call comes before the first frame, just after it, and at two later points, as the
  // pending start and a running animation are cancelled in different states.
  for (const int frames : {0, 1, 5, 12}) {
    SCOPED_TRACE(frames);
    dialog.Show();
    Step(frames);
    dialog.Hide();
    StepSeconds(1);
    EXPECT_EQ(HitTest(kMiddle), nullptr);

    dialog.Show();
    StepSeconds(1);
    dialog.Hide();
    Step(frames);
    dialog.Show();
    StepSeconds(1);
    EXPECT_EQ(HitTest(kMiddle), &dialog.Object().Child("Board"));
    // The background has to return along with the panel, even when the hide was about to give it
    // back.
    EXPECT_NE(HitTest(kCorner), nullptr);
    // Hides without animation, so that the next round starts from a closed panel.
    dialog.UiElement().Hide(true);
  }
}

TEST_F(PanelTest, ADisablingHideEndsABufferAfterItsAnimation) {
  Dialog& dialog = Add({.inPreset = "Fade", .startHidden = false}, [](UIPanel& panel) {
    panel.disableWhenHidden = true;
    panel.outAnimations.fade.duration = 0.4f;
  });
  Step();
  dialog.Hide();
  // At 60 frames a second this is 0.43 seconds. The fade of 0.4 is over, but the object is
  // switched off a frame later, at 0.45.
  Step(26);
  EXPECT_EQ(dialog.trace, "out hidden ") << "the events follow the shorter in-animation";
  EXPECT_TRUE(dialog.Object().IsActive());
  Step();
  EXPECT_FALSE(dialog.Object().IsActive());

  // The instant show has to wake the disabled object and undo the alpha that the fade left behind.
  dialog.UiElement().ShowUiElement(true);
  Step();
  EXPECT_EQ(dialog.Object().Get<CanvasGroup>().alpha, 1);
  StepSeconds(0.3);
  dialog.UiElement().Hide(true);
  StepSeconds(1);
  // The instant show raised its events, but the instant hide added none.
  EXPECT_EQ(dialog.trace, "out hidden in shown ");
}

TEST_F(PanelTest, BackgroundsAreReusedOldestFirstAndAddedOnDemand) {
  Dialog &a = Add({10}), &b = Add({20}), &c = Add({30});
  b.UiElement().newColorBackground = true;
  for (Dialog* dialog : {&a, &b, &c}) dialog->Show();
  EXPECT_EQ(root.FindAllInChildren<UIBackground>().size(), 3u);
  UIBackground* const tinted = b.UiElement().Background();
  EXPECT_EQ(tinted->bgImg->color, kBlack);

  // The backgrounds come back in the order of b, a and c. The second hide of c must not return its
  // background again.
  for (Dialog* dialog : {&b, &a, &c, &c}) dialog->Hide();
  c.Show();
  // The one returned first is lent first, so c gets the black one from b and its colour has to be
  // reset.
  EXPECT_EQ(c.UiElement().Background(), tinted);
  EXPECT_EQ(tinted->bgImg->color, ColorUtils::UIBg);
}

TEST_F(PanelTest, WithoutBackgroundsAPanelShowsAllTheSame) {
  // The orphan is made while no manager exists. The new manager has no background template, so the
  // second dialog finds a manager but nothing to show behind it.
  root.Get<Screens>().Remove();
  Dialog& orphan = Add();
  root.Add<Screens>();
  Dialog& bare = Add();
  orphan.Show();
  bare.Show();
  StepSeconds(0.5);
  EXPECT_TRUE(orphan.IsSeen() && bare.IsSeen());
  EXPECT_EQ(HitTest(kCorner), nullptr);
  EXPECT_EQ(Logged("Cannot find UiManager"), 1);
  EXPECT_EQ(Logged("No background attached"), 1);
}

TEST_F(PanelTest, AnElementNeedsAnAnimationWhichAPresetCanSupply) {
  const auto add = [&](bool loadsPreset) -> UIElement& {
    return Make("Note",
                [&](SceneObject& note) {
                  // Just the out-animations come from a preset. The element can therefore hide but
                  // has no animation for showing again.
                  note.Add<UIElement>().loadOutAnimationsPresetAtRuntime = loadsPreset;
                })
        .Get<UIElement>();
  };
  UIElement &without = add(false), &with = add(true);
  without.Hide(false);
  with.Hide(false);
  with.Show(false);
  // An element that has no animation refuses the call and keeps its state: the first stays
  // visible, the second hidden.
  EXPECT_TRUE(without.IsVisible());
  EXPECT_FALSE(with.IsVisible());
  EXPECT_EQ(Logged("[UI] [Note] You are trying to HIDE the UIElement"), 1);
  EXPECT_EQ(Logged("[UI] [Note] You are trying to SHOW the  UIElement"), 1);
}

TEST_F(PanelTest, GoingBackRetracesTheWay) {
  Dialog &first = Add(), &second = Add();
  UINavigation navigation;
  navigation.Open(first.UiElement());
  navigation.Open(second.UiElement());
  // Opening the second panel hides the first.
  EXPECT_TRUE(!first.IsVisible() && second.IsVisible());
  EXPECT_TRUE(navigation.Back());
  EXPECT_TRUE(first.IsVisible() && !second.IsVisible());
  // Going back from the first panel still succeeds, and after that no step is left to undo.
  EXPECT_TRUE(navigation.Back());
  EXPECT_FALSE(navigation.Back());
}

}  // namespace
}  // namespace framework
