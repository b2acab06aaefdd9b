/*
 * Moves the camera rig between the view behind the player and the shop view, and back. On the way
 * out, following stops, the main camera glides to the shop camera's pose, and then the two cameras
 * are swapped. The way back swaps them first, glides to the remembered view and then resumes
 * following. Both directions renew the same cancellation source, so a new switch takes over from
 * the one under way.
 */
#include "game/characters/camera/camera_controller.h"

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/characters/camera/camera_collider.h"
#include "game/characters/camera/follow_player.h"
#include "game/characters/player/third_person_controller.h"
#include "game/shortcuts.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/effects/shake_camera.h"
#include "game/world/game_controller.h"

namespace game {
namespace {

constexpr float kTransitionSeconds = 0.3f;
constexpr float kNearestDistance = 0.5f;
constexpr float kDistanceAfterShop = 8;
/// A vehicle needs more room in the picture than a character.
constexpr float kRidingShopFactor = 1.5f;
/// A player who moves less than this in a frame is at rest.
constexpr float kRestingStep = 0.005f;

}  // namespace

void CameraController::OnValidate() {
  _MainCamera = Object().FindInChildren<Camera>();
  _FollowPlayer = Object().Find<FollowPlayer>();
  _CameraCollider = Object().Find<CameraCollider>();
  _ShakeCamera = Object().Find<ShakeCamera>();
}

// Both components go together, because between them they write the same rig, pivot and camera
// transforms that `Glide` animates.
void CameraController::SetFollowing(bool isFollowing) {
  _FollowPlayer->SetEnabled(isFollowing);
  _CameraCollider->SetEnabled(isFollowing);
}

void CameraController::SwitchCameraShop() {
  SwitchFirstPersionCamera({this, &CameraController::SwitchShopCameraCallback});
}

void CameraController::SwitchShopCameraCallback() { Log::Info("Switched to Shop Camera"); }

Routine CameraController::SwitchFirstPersionCamera(Callback<> onComplete) {
  const CancellationToken token = _transition.Renew();
  // Saved only when leaving the third-person view. A repeated call, or one made during the way
  // back, would otherwise remember a pose in mid-glide.
  if (!std::exchange(_isAway, true)) RememberThirdPersonView();
  SetFollowing(false);
  _CameraCollider->SetLimits(0, 0);

  _ShopCamera = Player()._shopCamera;
  FrameShopView();
  // A function and not a fixed pose, since the shop camera can move during the glide. Pivot
  // rotation and camera offset keep their neutral defaults, which puts the main camera exactly
  // where the shop camera is.
  const auto shopPose = [this] {
    return RigPose{_ShopCamera->Object().Position(), _ShopCamera->Object().Rotation()};
  };
  const Routine glide = Glide(shopPose, token);
  co_await Until([&] { return !glide.IsRunning(); }, token);

  // Swapped only now that both cameras share one pose, so the picture does not jump.
  _ShopCamera->SetEnabled(true);
  _MainCamera->SetEnabled(false);
  Ui().JoyStick(false);
  // Deliberately not awaited: it loops until its token is cancelled, and `onComplete` would not be
  // reached.
  KeepShopViewFramed(token);
  onComplete();
}

void CameraController::FrameShopView() {
  if (auto* mount = _ShopCamera->Object().FindInParents<ShopCameraMount>()) {
    mount->FindClearView(_ShopCamera->Object(), Root()._vehicleController ? kRidingShopFactor : 1);
  }
}

Routine CameraController::KeepShopViewFramed(CancellationToken token) {
  for (bool wasMoving = false;;) {
    const Vec3 before = Player().Object().Position();
    co_await NextFrame(token);
    const bool isMoving = Distance(before, Player().Object().Position()) > kRestingStep;
    // Reframes once, when the player comes to rest. Steps of 0.02, 0.01 and 0.001 trigger it on
    // the third; further still frames do nothing.
    if (wasMoving && !isMoving) FrameShopView();
    wasMoving = isMoving;
  }
}

Routine CameraController::SwitchThirdPersionCamera() {
  // Also guards `_ShopCamera`, which is first set by a switch to the shop view.
  if (!_isAway) co_return;
  const CancellationToken token = _transition.Renew();
  _MainCamera->SetEnabled(true);
  _ShopCamera->SetEnabled(false);
  // Restored while the collider is still disabled, so that it finds usable limits when following
  // resumes.
  _CameraCollider->SetLimits(kNearestDistance, kDistanceAfterShop);

  const auto savedPose = [this] {
    return RigPose{_ThirdPersonPos, _ThirdPersonRotation, _P0Rotation, {0, 0, -_thirdPersonDistance}};
  };
  const Routine glide = Glide(savedPose, token);
  co_await Until([&] { return !glide.IsRunning(); }, token);

  // Cleared only after the glide, so a switch to the shop during it keeps the remembered view.
  _isAway = false;
  SetFollowing(true);
  Ui().JoyStick(true);
}

void CameraController::RememberThirdPersonView() {
  _ThirdPersonPos = Object().Position();
  _ThirdPersonRotation = Object().Rotation();
  _P0Rotation = _FollowPlayer->po->LocalRotation();
  // With a wall at its back the camera is nearer, and must not go through the wall on its way back.
  _thirdPersonDistance = std::min(-_MainCamera->Object().LocalPosition().z, kDistanceAfterShop);
}

CameraController::RigPose CameraController::CurrentPose() const {
  return {Object().Position(), Object().Rotation(), _FollowPlayer->po->LocalRotation(),
          _MainCamera->Object().LocalPosition()};
}

Routine CameraController::Glide(std::function<RigPose()> destination, CancellationToken token) {
  // Starts from wherever the rig is, which lets a switch interrupted halfway turn round without a
  // jump. The destination, in contrast, is asked for again in each frame.
  const RigPose from = CurrentPose();
  for (float t = 0; t < 1;) {
    co_await NextFrame(token);
    t += Time::Delta() / kTransitionSeconds;
    const RigPose to = destination();
    Object().SetPosition(Lerp(from.position, to.position, t));
    Object().SetRotation(Slerp(from.rotation, to.rotation, t));
    _FollowPlayer->po->SetLocalRotation(Slerp(from.pivotRotation, to.pivotRotation, t));
    _MainCamera->Object().SetLocalPosition(Lerp(from.cameraPosition, to.cameraPosition, t));
  }
}

// Turns the mount through the candidate yaws, casts a ray towards the camera's place for each, and
// keeps the one with the most room. For an offset of length 3 it looks 3.5 far: a wall at 2 rules
// out yaw 0 if 40 is clear, and the camera then stands at the full 3.
void ShopCameraMount::FindClearView(SceneObject& camera, float distanceFactor) {
  constexpr float kClearance = 0.5f;
  const Vec3 offset = cameraOffset * distanceFactor;
  const float wanted = Length(offset) + kClearance;
  float bestYaw = 0, bestRoom = 0;
  for (const float yaw : {0, 40, -40, 80, -80, 130, -130, 180}) {
    Object().SetLocalRotation(FromYaw(yaw));
    const auto wall = Physics::Raycast(Object().Position(), Normalized(Object().Rotation() * offset), wanted);
    const float room = wall ? wall->distance : wanted;
    // Strictly greater, so that among equally open sides the one listed first wins, which favours
    // small turns from the front.
    if (room > bestRoom) std::tie(bestYaw, bestRoom) = std::pair(yaw, room);
  }
  Object().SetLocalRotation(FromYaw(bestYaw));
  camera.SetLocalPosition(Normalized(offset) * std::max(bestRoom - kClearance, kClearance));
}

}  // namespace game
