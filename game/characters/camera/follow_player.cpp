#include "game/characters/camera/follow_player.h"

#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/ui/pointer.h"
#include "game/characters/camera/camera_collider.h"
#include "game/characters/camera/touch_field.h"
#include "game/shortcuts.h"
#include "game/ui/ui_main_manager.h"

namespace game {
namespace {

/// In -180..180, so that a pitch just above level is not mistaken for a steep one.
float PitchOf(const SceneObject& object) { return DeltaAngle(0, object.LocalEuler().x); }

}  // namespace

void FollowPlayer::OnValidate() { _cameraCollider = Object().Find<CameraCollider>(); }

void FollowPlayer::OnStart() {
  if (!_touchField) _touchField = Ui()._TouchField;
}

void FollowPlayer::SetTarget(Ref<SceneObject> newTarget) {
  // The first target is not approached from wherever the rig was built.
  if (!target && newTarget) Object().SetPosition(newTarget->Position());
  target = newTarget;
  _cameraCollider->SetTarget(newTarget);
}

void FollowPlayer::OnLateUpdate() {
  if (!target) return;
  Object().SetPosition(Lerp(Object().Position(), target->Position(), smooth_speed));
  if (_touchField->TouchDist != Vec2(0)) Turn(_touchField->TouchDist * speedRotate);
}

void FollowPlayer::Turn(Vec2 degrees) {
  const float oldPitch = PitchOf(Object());
  const float pitch = std::clamp(oldPitch + degrees.y, minY, maxY);
  Object().SetLocalEuler({pitch, Object().LocalEuler().y + degrees.x, 0});
  // Only by what the rig really turned, or dragging on at a limit would tip the view over.
  po->SetLocalEuler({PitchOf(*po) + pitch - oldPitch, 0, 0});
}

void CameraFollow::LookAtPlayer() {
  if (!target) return;
  Object().SetPosition(Lerp(Object().Position(), target->Position() + offset, followSpeed * Time::Delta()));
  Object().LookAt(target->Position());
}

void FirstPersonCamera::OnStart() {
  xRotation = PitchOf(Object());
  yRotation = Object().LocalEuler().y;
}

void FirstPersonCamera::OnUpdate() {
  const std::span<const Touch> touches = Use<Input>().Touches();
  if (touches.size() != 1 || touches.front().IsOver()) {
    isDragging = false;
    return;
  }
  const Touch& touch = touches.front();
  const Vec2 move = (touch.position - std::exchange(lastTouchPos, touch.position)) * sensitivity;
  if (touch.phase == TouchPhase::Began) {
    isDragging = touch.position.x > MiddleOfScreen() && !HitTest(touch.position);
  } else if (isDragging) {
    xRotation = std::clamp(xRotation + move.y, -40.0f, 20.0f);
    yRotation = isRight ? std::clamp(yRotation + move.x, 210.0f, 330.0f)
                        : std::clamp(yRotation + move.x, 20.0f, 150.0f);
    Object().SetLocalEuler({xRotation, yRotation, 0});
  }
}

}  // namespace game
