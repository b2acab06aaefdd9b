#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/ui/fingers.h"
#include "game/data/enums.h"
#include "tools/autoplay/game_run.h"

namespace framework {
class BaseUI;
}

namespace autoplay {

/// Plays the game with two thumbs. It may look at anything, but all it does goes through touches.
///
/// Every call plays frames until it is done, and says whether it succeeded; none waits for ever.
class Pilot {
 public:
  /// Whether a walk deals with what pops up on the way, as `ClearScreen` does. Otherwise it fails there.
  bool clearsScreen = true;
  /// Asked in every frame of a walk, which fails as soon as the answer is yes.
  std::function<bool()> isDistracted;

  explicit Pilot(GameRun& run);

  GameRun& Run() const { return _run; }
  /// For gestures of one's own.
  const Fingers& Hand() const { return _fingers; }

  // The screen.

  /// Waits a moment for the object to come into view and to rest, scrolls to it if need be, and taps it.
  bool Tap(const SceneObject& object);
  bool Tap(const Component& widget) { return Tap(widget.Object()); }
  /// Taps the button, and waits until the panel has opened.
  bool Open(const Component& button, const BaseUI& panel);
  /// Closes the panel in the plainest way: a reward is taken as it is, and a question declined.
  bool Close(const BaseUI& panel);
  /// The pop-up of the game that is on top, or null.
  static BaseUI* Popup();
  /// The advertisement, store sheet or review sheet that covers the game, or null.
  static SceneObject* Sheet();
  /// Each waits a moment for its sheet to appear.
  bool TapOnSheet(std::string_view button);
  bool WatchAd();
  bool CloseAd() { return TapOnSheet("AdClose"); }
  /// Closes every sheet and pop-up, and waits for the joystick and the view from behind.
  bool ClearScreen();

  // Getting about.

  /// Where the player's feet or vehicle are.
  static Vec3 Position();
  /// Holds the joystick for one frame toward a direction in the world.
  void Push(Vec3 direction);
  /// Lets go of the joystick, and waits until the player stands.
  void Stop();
  /// Each walks along the navigation mesh, and fails when the way is barred or takes too long.
  bool WalkTo(Vec3 point, float within = 0.5f, double limitSeconds = 60);
  /// Ends, still at speed, as soon as `isThere` holds.
  bool Follow(Ref<SceneObject> target, const std::function<bool()>& isThere, double limitSeconds = 60);
  /// Drags the view round to the right and down, by degrees.
  bool TurnCamera(float yaw, float pitch = 0);
  bool LookAt(Vec3 point);

  // Errands.

  bool ChooseCharacter(SexType sex = SexType::Man);
  /// Catches up with a mimblet until the buy button is for that one.
  bool Approach(MimbletMonster& mimblet);
  bool Buy(MimbletMonster& mimblet);
  /// Steps onto a slot's pad; when it stands there already, off it first.
  bool StepOn(const Slot& slot);
  bool Collect(const Slot& slot);
  bool Sell(const Slot& slot);
  bool Steal(const Slot& slot);
  /// Succeeds when what the player carries has become the player's.
  bool CarryHome();
  /// The home button.
  bool GoHome();
  /// Steps on the free lock pad.
  bool LockHouse();
  /// Stands in the ring until it asks for its video, which the caller then watches or closes.
  bool FillRing(const ProgressReward& ring);
  /// Runs at a bot and swings until it is hit.
  bool Strike(BotController& bot, double limitSeconds = 20);
  /// Takes a weapon or a trap in hand, by way of the inventory.
  bool Wield(WeaponType weapon);

 private:
  using Goal = std::function<std::optional<Vec3>()>;

  bool Walk(const Goal& goal, const std::function<bool()>& isThere, double limitSeconds);
  /// Whether the player would roll to a stop that near the point.
  bool IsArriving(Vec3 point, float within) const;
  /// Makes sure that the next step onto a spot is an entry.
  void StepOff(Vec3 spot);
  void Dodge(Vec3 way);
  void LiftThumb();
  bool CloseSheet();

  GameRun& _run;
  Fingers _fingers;
  /// Where the thumb is on the joystick, while it is down.
  std::optional<Vec2> _thumb;
  Vec3 _velocity{0};
};

}  // namespace autoplay
