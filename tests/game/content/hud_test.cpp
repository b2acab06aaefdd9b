/*
 * Drives the running game through taps, drags and keys and checks how the HUD responds. Controls
 * are looked up by their path below the main UI object, so renaming or moving one breaks these
 * tests. The input helpers inherited from the fixture wait after a tap or key press, which lets a
 * check that follows see panels at rest.
 */
#include "engine/platform/preferences.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "game/characters/player/third_person_controller.h"
#include "game/shortcuts.h"
#include "game/ui/notices/rating.h"
#include "game/ui/notices/toasts.h"
#include "game/ui/notices/warning_panel.h"
#include "game/ui/ui_main_manager.h"
#include "tests/game/content/panels_test.h"

namespace game {
namespace {

class HudTest : public PanelsTest {
 protected:
  static SceneObject& Part(std::string_view path) { return Ui().Object().Child(path); }
  // This name hides both inherited overloads, so the call to the base class has to be qualified.
  void Tap(std::string_view path) { PanelsTest::Tap(Part(path)); }
};

TEST_F(HudTest, NoControlCoversAnotherOrLeavesTheScreenAtAnyWindowShape) {
  const std::vector<std::string> controls = {"Joystick",  "Buy",         "Sell",      "Weapon", "Jump",
                                             "Home",      "ExitVehicle", "BonusGold", "Freeze", "RemoveAds",
                                             "Inventory", "Collection",  "Upgrade",   "Rank",   "Stock",
                                             "Outfit",    "Settings",    "Gold",      "Avatar"};
  const auto find = [](const std::string& name) -> SceneObject& {
    for (const char* panel : {"Controls", "InGamePanel"}) {
      if (SceneObject* found = Part(panel).FindChild(name)) return *found;
    }
    return Part("InfoPanel").Child(name);
  };
  // Controls that are hidden at the start are switched on too, so that the layout is tested with
  // all the listed ones showing at once.
  for (const std::string& name : controls) find(name).SetActive(true);
  StepSeconds(0.3);

  for (const Screen screen : {Screen{1024, 768}, Screen{1280, 720}, Screen{2520, 1080}}) {
    Use<Screen>() = screen;
    // The area kept free at the top centre is measured in UI units and scaled to pixels. It
    // reaches 200 units to either side of the middle and 56 down from the top edge, and counts as
    // the first taken rectangle.
    const Vec2 banner = Vec2(200, 56) * UiFrame::OfScreen().PixelsPerUnit();
    const Vec2 top(screen.width / 2, screen.height);
    std::vector<Rect> taken = {{top - banner, top + Vec2(banner.x, 0)}};
    for (const std::string& name : controls) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", name, screen.width, screen.height));
      const Rect rect = RectTransform::FrameOf(&find(name)).ScreenBounds();
      EXPECT_TRUE(Rect(Vec2(0), screen.Size()).Contains(rect.min) &&
                  Rect(Vec2(0), screen.Size()).Contains(rect.max));
      for (const Rect& other : taken) {
        // The extent that two rectangles share is negative on an axis where they are apart and
        // zero where they touch. Spans of 0 to 10 and 10 to 20 give 10 - 10 = 0, so neighbours may
        // meet edge to edge.
        const Vec2 shared = glm::min(rect.max, other.max) - glm::max(rect.min, other.min);
        EXPECT_FALSE(shared.x > 0 && shared.y > 0);
      }
      taken.push_back(rect);
    }
  }
}

TEST_F(HudTest, EachMenuOpensByItsButtonShieldsTheHudAndClosesOnEscape) {
  for (const char* button : {"InfoPanel/Settings", "InGamePanel/RemoveAds", "InGamePanel/Inventory",
                             "InfoPanel/Outfit", "InGamePanel/Rank"}) {
    SCOPED_TRACE(button);
    Tap(button);
    EXPECT_TRUE(Ui().IsAnyPopupActive());
    // Jump stands for the HUD behind the menu: it must be out of reach while the menu is open and
    // reachable again after Escape. The gold display has to stay visible throughout.
    EXPECT_FALSE(ReachablePoint(Part("Jump")));
    EXPECT_TRUE(IsOnScreen(Part("InfoPanel/Gold")));
    Press(Key::Escape);
    EXPECT_FALSE(Ui().IsAnyPopupActive());
    EXPECT_TRUE(ReachablePoint(Part("Jump")));
  }
}

TEST_F(HudTest, SpaceJumpsEvenWhileNoticesAreUp) {
  Ui().notEnoughMoneyPanel->SetInfo();
  Ui().noEmptySlotPanel->SetInfo();
  Ui().warningPanel->ShowWarning("Thief!");
  Step(5);
  // The height is taken after the notices are up and the player has had a few steps to settle, so
  // only the jump can account for a rise of half a unit.
  const float ground = Player().Object().Position().y;
  pilot->Hand().Press(Key::Space);
  EXPECT_TRUE(StepUntil([ground] { return Player().Object().Position().y > ground + 0.5f; }, 1));
}

TEST_F(HudTest, AHintStaysUntilItsOwnControlHasBeenUsed) {
  // Holding a movement key counts as use of the joystick, but must leave the hint for looking
  // around in place. That one goes only after the drags, which cover 8 times 200 along x.
  Use<Input>().SetKey(Key::A, true);
  StepSeconds(2);
  Use<Input>().SetKey(Key::A, false);
  EXPECT_FALSE(Part("Joystick").FindChild("Hint"));
  EXPECT_TRUE(IsOnScreen(Part("TouchField/Hint")));

  for (int drags = 0; drags < 8; ++drags) pilot->Hand().Drag({700, 400}, {900, 400});
  StepSeconds(1);
  EXPECT_FALSE(Part("TouchField").FindChild("Hint"));
}

TEST_F(HudTest, OnlyTheFifthStarCountsAsFiveStars) {
  // The answers share one preference store, so the fifth star comes last: a 1 stored earlier could
  // carry over into the rounds that expect 0.
  for (const std::string_view answer : {"Rating/Close", "Star1", "Star4", "Star5"}) {
    SCOPED_TRACE(answer);
    Ui().rating->SetInfo();
    Settle();
    Tap(answer);
    EXPECT_FALSE(Ui().rating->IsVisible());
    EXPECT_EQ(Use<Preferences>().GetInt(Rating::IS_RATE_5_STAR), answer == "Star5" ? 1 : 0);
  }
}

}  // namespace
}  // namespace game
