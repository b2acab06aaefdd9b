/*
 * Moves the player by holding a thumb on the joystick, and turns the camera by dragging. Walk is
 * the core: it picks the next corner of a route over the navigation mesh, has Push aim the thumb
 * and run one frame, and dodges when the body makes no headway. Push also measures the velocity,
 * from which IsArriving foretells where the body will come to rest. Walk leaves the thumb down
 * when it ends, so whoever calls it must follow with Stop or LiftThumb unless more walking comes
 * next.
 */
#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "game/characters/camera/camera_controller.h"
#include "game/characters/camera/follow_player.h"
#include "game/characters/camera/touch_field.h"
#include "game/characters/companions/vehicle_controller.h"
#include "game/characters/player/third_person_action.h"
#include "game/shortcuts.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/game_controller.h"
#include "tools/autoplay/pilot.h"

namespace autoplay {
namespace {

constexpr int kThumb = 1;
/// A body that is let go rolls on as far as it would run in this time.
constexpr float kRollSeconds = 0.09f;
/// Less than this in height is the same floor.
constexpr float kSameFloor = 4;
constexpr int kFramesPerPlan = 6;
/// A walker who gets less than a unit further in this many frames has run into something.
constexpr int kFramesPerCheck = 45;
// At the fifth standstill Walk gives up.
constexpr int kMostDodges = 4;

float CameraYaw() { return Root()._CameraController->_MainCamera->Object().Euler().y; }

bool IsHeldFast() {
  const Ref<VehicleController> vehicle = Root()._vehicleController;
  return PlayerAction()._IsStunned || PlayerAction()._IsHit ||
         (vehicle && (vehicle->IsStunned || vehicle->IsHit));
}

/// The next corner on the way, or the goal itself.
Vec3 NextWaypoint(Vec3 from, Vec3 goal) {
  constexpr float kSearch = 4;
  constexpr float kPassed = 0.7f;
  const NavMesh& mesh = Use<NavMesh>();
  const std::optional<NavPoint> start = mesh.Locate(from, kSearch);
  const std::optional<NavPoint> end = mesh.Locate(goal, kSearch);
  // With either end off the mesh there is no route, so the walker heads straight for the goal.
  if (!start || !end) return goal;
  for (const NavPoint& point : mesh.FindRoute(*start, *end)) {
    // Corners this close count as passed, since aiming at one would leave hardly any direction to
    // push in.
    if (Length(Flat(point.position - start->position)) > kPassed) return point.position;
  }
  return goal;
}

/// A pixel on the right half at which no button is in the way.
std::optional<Vec2> FreeSpot() {
  for (const Vec2 share : {Vec2(0.62f, 0.6f), Vec2(0.72f, 0.45f), Vec2(0.55f, 0.75f)}) {
    const Vec2 point = Use<Screen>().Size() * share;
    // The touch field itself must be hit, as a drag that begins on a button would not turn the
    // camera.
    if (HitTest(point) == &Ui()._TouchField->Object()) return point;
  }
  return std::nullopt;
}

}  // namespace

Vec3 Pilot::Position() { return Root().ActiveBody().Object().Position(); }

// Runs exactly one frame, plus one more if the thumb had to be lifted first.
void Pilot::Push(Vec3 direction) {
  const Joystick& joystick = *Ui().joystickMove;
  // The game lets go of the thumb at times, and it has to be put down again.
  if (joystick.Axes() == Vec2(0)) LiftThumb();

  const UiFrame frame = RectTransform::FrameOf(&joystick.Object());
  // The stick works relative to the camera. A direction of 90 degrees under a camera at 90 leaves
  // 0, so the thumb goes straight forward by the full radius.
  const Vec3 pull = FromYaw(Heading(direction) - CameraYaw()) * kForward;
  const Vec2 point = frame.ToScreen(frame.rect.Center() + Vec2(pull.x, pull.z) * joystick.radius);
  if (_thumb) {
    Use<Input>().MoveFinger(kThumb, point);
    _thumb = point;
  } else if (const SceneObject* hit = HitTest(point); hit && hit->IsWithin(joystick.Object())) {
    Use<Input>().PressFinger(kThumb, point);
    _thumb = point;
  }

  const Vec3 before = Position();
  _run.Step();
  // Taken from the way really covered, so a body held by a wall has no velocity however hard it is
  // pushed.
  _velocity = Flat(Position() - before) / GameRun::kFrame;
}

void Pilot::LiftThumb() {
  // Without a thumb down no frame passes, so calling this twice costs nothing.
  if (!_thumb) return;
  Use<Input>().LiftFinger(kThumb, *std::exchange(_thumb, std::nullopt));
  _run.Step();
}

void Pilot::Stop() {
  constexpr float kCreep = 0.005f;
  constexpr double kLongestRoll = 1;
  LiftThumb();
  // From here on IsArriving judges the real position, without any roll added.
  _velocity = Vec3(0);
  for (const double end = _run.Seconds() + kLongestRoll; _run.Seconds() < end;) {
    const Vec3 before = Position();
    _run.Step();
    // At rest once a frame moves it by less than 0.005. After a second the wait ends in any case.
    if (Distance(before, Position()) < kCreep) return;
  }
}

// Adds the roll to the position, so that the thumb is lifted early enough. At 10 units a second
// the roll is 0.9, so with a limit of 0.3 a straight approach counts as arrived 1.2 units before
// the point. The height test keeps a point on another floor from counting.
bool Pilot::IsArriving(Vec3 point, float within) const {
  const Vec3 gap = point - (Position() + _velocity * kRollSeconds);
  return Length(Flat(gap)) <= within && std::abs(gap.y) < kSameFloor;
}

bool Pilot::WalkTo(Vec3 point, float within, double limitSeconds) {
  const bool hasArrived =
      Walk([=] { return point; }, [&] { return IsArriving(point, within); }, limitSeconds);
  Stop();
  return hasArrived;
}

bool Pilot::Follow(Ref<SceneObject> target, const std::function<bool()>& isThere, double limitSeconds) {
  const Goal goal = [=]() -> std::optional<Vec3> {
    // A target that is gone or switched off yields no goal, which makes Walk return false.
    if (!target || !target->IsActiveInHierarchy()) return std::nullopt;
    return target->Position();
  };
  const bool hasArrived = Walk(goal, isThere, limitSeconds);
  LiftThumb();
  return hasArrived;
}

bool Pilot::Walk(const Goal& goal, const std::function<bool()>& isThere, double limitSeconds) {
  const double end = _run.Seconds() + limitSeconds;
  Vec3 waypoint{0};
  Vec3 checkpoint = Position();
  // Arrival is tested before goal and time, so a walk that is already at its end succeeds without
  // a frame.
  for (int frame = 0, dodges = 0; !isThere(); ++frame) {
    const std::optional<Vec3> point = goal();
    if (!point || _run.Seconds() >= end || (isDistracted && isDistracted())) return false;
    // A cover is cleared if that is allowed, and a stun is waited out. Neither may count as
    // running into something.
    if (Sheet() || Popup() || IsHeldFast()) {
      if (!Sheet() && !Popup()) {
        _run.Step();
      } else if (!clearsScreen || !ClearScreen()) {
        return false;
      }
      // Becomes 0 at the end of this round, so the route is planned anew and the count towards the
      // next check starts over.
      frame = -1;
      continue;
    }

    // Frame 0 always plans, so the zero waypoint from above is never walked to.
    if (frame % kFramesPerPlan == 0 || IsArriving(waypoint, 1)) waypoint = NextWaypoint(Position(), *point);
    Push(waypoint - Position());
    if (frame % kFramesPerCheck != kFramesPerCheck - 1) continue;
    // The exchange hands back the old checkpoint while storing the present place as the new one.
    if (Distance(std::exchange(checkpoint, Position()), Position()) >= 1) continue;
    if (++dodges > kMostDodges) return false;
    // The side alternates, starting with -75 degrees, so that an obstacle is tried from both ends.
    Dodge(FromYaw(dodges % 2 == 0 ? 75 : -75) * (waypoint - Position()));
    // The dodge moved the body too, and that must not count as headway in the next check.
    checkpoint = Position();
  }
  return true;
}

void Pilot::Dodge(Vec3 way) {
  constexpr int kFrames = 15;
  (void)_fingers.Tap(Hud().Object().Child("Jump"));
  for (int frame = 0; frame < kFrames; ++frame) Push(way);
}

void Pilot::StepOff(Vec3 spot) {
  // Further than any pad or ring reaches, also for a vehicle.
  constexpr float kClear = 3.4f;
  // A body already clear of the spot stays where it is.
  if (!IsArriving(spot, kClear)) return;
  const NavMesh& mesh = Use<NavMesh>();
  const std::optional<NavPoint> start = mesh.Locate(spot, kClear);
  if (!start) return;
  // The side the body is already on comes first, as it is the shortest way out. The other
  // directions follow in turn.
  const float ahead = Heading(Position() - spot);
  for (const float turn : {0, 60, -60, 120, -120, 180}) {
    const Vec3 aside = mesh.Slide(*start, FromYaw(ahead + turn) * kForward * (kClear + 1)).position;
    // Aims 4.4 units out. Where the slide ends nearer than 3.9, something is in the way and the
    // next direction is tried.
    if (Length(Flat(aside - spot)) < kClear + 0.5f) continue;
    // Only the first direction with room is walked, for at most 3 seconds.
    Walk([=] { return aside; }, [&] { return Length(Flat(Position() - spot)) > kClear; }, 3);
    return;
  }
}

bool Pilot::TurnCamera(float yaw, float pitch) {
  const std::optional<Vec2> from = FreeSpot();
  if (!from) return false;
  // Turns the angle into a length of drag: at 0.2 degrees per pixel, a yaw of 30 takes 150 pixels.
  const float degreesPerPixel = Root()._CameraController->_FollowPlayer->speedRotate;
  // The rig and its pivot each take the whole pitch.
  _fingers.Drag(*from, *from + Vec2(yaw, -pitch / 2) / degreesPerPixel, 1);
  return true;
}

bool Pilot::LookAt(Vec3 point) { return TurnCamera(DeltaAngle(CameraYaw(), Heading(point - Position()))); }

}  // namespace autoplay
