#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/fwd.h"

namespace game {

/// Keeps the rig with its target, and turns it as the player drags.
class FollowPlayer : public Component {
 public:
  /// The pivot between the rig and the camera. It pitches as much again as the rig does.
  Ref<SceneObject> po;
  /// The share of the remaining way that it covers in a frame.
  float smooth_speed = 0.2f;
  /// Degrees per pixel of drag.
  float speedRotate = 0.2f;
  /// The limits of the rig's pitch, in degrees below level.
  float minY = 0;
  float maxY = 30;
  Ref<TouchField> _touchField;

  void SetTarget(Ref<SceneObject> newTarget);

 private:
  void OnValidate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void Turn(Vec2 degrees);

  Ref<SceneObject> target;
  Ref<CameraCollider> _cameraCollider;
};

/// A simpler camera that hangs at a fixed offset from its target and looks at it.
class CameraFollow : public Component {
 public:
  Ref<SceneObject> target;
  Vec3 offset{0};
  float followSpeed = 10;

  void LookAtPlayer();

 private:
  void OnLateUpdate() override { LookAtPlayer(); }
};

/// A camera that stays in place and looks about, within limits, as one finger drags on the right half.
class FirstPersonCamera : public Component {
 public:
  /// Degrees per pixel.
  float sensitivity = 0.1f;
  /// Which of the two ranges of yaw it keeps to.
  bool isRight = false;

 private:
  void OnStart() override;
  void OnUpdate() override;

  float xRotation = 0;
  float yRotation = 0;
  bool isDragging = false;
  Vec2 lastTouchPos{0};
};

}  // namespace game
