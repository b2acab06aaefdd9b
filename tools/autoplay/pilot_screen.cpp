#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "game/characters/camera/camera_controller.h"
#include "game/shortcuts.h"
#include "game/ui/notices/select_skin_panel.h"
#include "game/ui/offers/ads_bonus_reward_panel.h"
#include "game/ui/offers/treasure_chest_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/game_controller.h"
#include "standins/standins.h"
#include "tools/autoplay/pilot.h"

namespace autoplay {
namespace {

/// Long enough for any panel to slide in or out.
constexpr double kMoment = 1.5;
constexpr double kLongestAd = 40;
constexpr double kLongestCountdown = 8;
// Bounds ClearScreen in case closing one panel keeps bringing up another.
constexpr int kMostLayers = 12;

Vec2 CentreOf(const SceneObject& object) { return RectTransform::FrameOf(&object).ScreenBounds().Center(); }

// Null if the panel has no known way out. Three panels are matched by type or identity first, and
// the rest are searched for a child by name.
const SceneObject* WayOutOf(const BaseUI& panel) {
  const UIMainManager& ui = Ui();
  if (ui.selectSkinPanel == dynamic_cast<const SelectSkinPanel*>(&panel)) {
    return &ui.selectSkinPanel->btnSelectMen->Object();
  }
  if (const auto* chest = dynamic_cast<const TreasureChestPanel*>(&panel)) return &chest->claimX1->Object();
  if (const auto* adBreak = dynamic_cast<const AdsBonusRewardPanel*>(&panel)) {
    // While the board is up the close button leads out, otherwise the bonus button does. The
    // answer can change from frame to frame, so Close asks again each time round.
    return &(adBreak->boardRemoveAds->IsActive() ? adBreak->btnClose : adBreak->btnGetBonus)->Object();
  }
  const SceneObject* close = panel.Object().FindChild("Close");
  return close ? close : panel.Object().FindChild("Retry");
}

}  // namespace

Pilot::Pilot(GameRun& run) : _run(run), _fingers([&run] { run.Step(); }) {}

// Waits up to 1.5 seconds for the button to come to rest. At least one frame passes before the
// tap, because stillness is judged from two positions.
bool Pilot::Tap(const SceneObject& object) {
  // A button that moves faster than this would be gone from under the finger.
  constexpr float kPixelsPerFrame = 2;
  // The step below may destroy the button, and the reference then tests false.
  const Ref<const SceneObject> target = object;
  const bool isInList = object.FindInParents<ScrollView>();
  for (const double end = _run.Seconds() + kMoment; _run.Seconds() < end;) {
    const Vec2 before = CentreOf(*target);
    _run.Step();
    if (!target) return false;
    if (Distance(before, CentreOf(*target)) > kPixelsPerFrame) continue;
    if (isInList && !_fingers.ScrollTo(*target)) continue;
    if (_fingers.Tap(*target)) return true;
  }
  return false;
}

bool Pilot::Open(const Component& button, const BaseUI& panel) {
  constexpr double kSlideSeconds = 0.7;
  Stop();
  if (!Tap(button) || !_run.StepUntil([&] { return panel.IsVisible(); }, kMoment)) return false;
  // A panel counts as visible before it has finished sliding in, so its buttons would still be
  // moving.
  _run.StepSeconds(kSlideSeconds);
  return true;
}

bool Pilot::Close(const BaseUI& panel) {
  // The ad break holds its button back until its advertisement is over.
  for (const double end = _run.Seconds() + kLongestCountdown; panel.IsVisible() && _run.Seconds() < end;) {
    const SceneObject* wayOut = WayOutOf(panel);
    // A sheet may lie over the panel and has to go first. If another popup is on top, closing this
    // one is given up.
    if (Sheet()) {
      CloseSheet();
    } else if (!wayOut || Popup() != &panel) {
      return false;
    } else if (!wayOut->Get<Button>().IsEnabled() || !Tap(*wayOut)) {
      _run.Step();
    }
  }
  return !panel.IsVisible();
}

BaseUI* Pilot::Popup() { return Ui().TopPopup(); }

SceneObject* Pilot::Sheet() { return Use<standins::Standins>().sheets.Current(); }

bool Pilot::TapOnSheet(std::string_view button) {
  LiftThumb();
  if (!_run.StepUntil(Sheet, kMoment)) return false;
  const SceneObject* found = Sheet()->FindChild(button);
  if (!found || !Tap(*found)) return false;
  // The sheet closes in the next frame, and the game hears of it in the one after.
  _run.Step(3);
  return true;
}

bool Pilot::WatchAd() {
  LiftThumb();
  // Null both without a sheet and on a sheet that has no such button.
  const auto wayOn = [] { return Sheet() ? Sheet()->FindChild("AdContinue") : nullptr; };
  if (!_run.StepUntil(wayOn, kMoment)) return false;
  // Also ends when the sheet goes away. The outcome is not checked here, as TapOnSheet looks for
  // the button again and reports what it finds.
  _run.StepUntil([&] { return !wayOn() || wayOn()->IsActive(); }, kLongestAd);
  return TapOnSheet("AdContinue");
}

// Needs a sheet to be up, which both callers test first.
bool Pilot::CloseSheet() {
  for (const std::string_view button : {"AdClose", "StoreCancel", "ReviewClose"}) {
    if (Sheet()->FindChild(button)) return TapOnSheet(button);
  }
  return false;
}

bool Pilot::ClearScreen() {
  // An empty screen is not enough: the camera must be back behind the player and the joystick
  // within reach of a finger.
  const auto isInControl = [] {
    return Root()._CameraController->IsThirdPerson() && ReachablePoint(Ui().joystickMove->Object());
  };
  for (int layer = 0; layer < kMostLayers; ++layer) {
    if (Sheet()) {
      CloseSheet();
    } else if (const BaseUI* popup = Popup()) {
      LiftThumb();
      // Waits up to 3 seconds for control to return. A sheet or popup that appears meanwhile ends
      // the wait too, and takes the next round of the loop.
      Close(*popup);
    } else if (!_run.StepUntil([&] { return Sheet() || Popup() || isInControl(); }, 2 * kMoment)) {
      return false;
    } else if (!Sheet() && !Popup()) {
      return true;
    }
  }
  return false;
}

}  // namespace autoplay
