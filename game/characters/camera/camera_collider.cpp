/*
 * Places the camera on its local z axis behind the target, by a ray cast backwards from the
 * target, and eases the limits and the zoom offset that shape the distance.
 */
#include "game/characters/camera/camera_collider.h"

#include <utility>

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace game {
namespace {

constexpr float kRayLength = 100;
constexpr float kWallGap = 0.1f;
constexpr float kDistanceChangeSeconds = 0.4f;

}  // namespace

void CameraCollider::OnLateUpdate() {
  if (!_target || isCamCut) return;
  const auto wall = Physics::Raycast(_target->Position(), -_cam->Forward(), kRayLength, _layerMask);
  SetPosition(wall ? std::max(dis_min, wall->distance - kWallGap) : dis_max);
}

void CameraCollider::SetPosition(float wanted) {
  // Covers half the remaining way per frame: from 10 to a wanted 4 it goes 7, 5.5, 4.75. A lasting
  // `offer` counts double, so -1 with 8 wanted settles at 6.
  const float halfway = offer + (std::abs(_cam->LocalPosition().z) + wanted) / 2;
  _cam->SetLocalPosition({0, 0, halfway < dis_min ? -dis_min : -std::min(halfway, dis_max)});
}

void CameraCollider::SetDistancePlayerMax(float value) {
  _distanceChange.Kill();
  _distanceChange = Tweens::Field(this, dis_max, value, kDistanceChangeSeconds);
}

void CameraCollider::SetLimits(float nearest, float farthest) {
  // An ease still running would go on overwriting `dis_max`.
  _distanceChange.Kill();
  dis_min = nearest;
  dis_max = farthest;
}

void CameraCollider::ZoomIn(bool isHold) {
  if (isHold) {
    _tZoom = Tweens::Field(this, offer, -1, 5);
  } else if (!std::exchange(_isZoom, true)) {
    Sequence(this)
        .Append(Tweens::Field(this, offer, 0.7f, 0.08f))
        .Append(Tweens::Field(this, offer, 1, 0.08f))
        .OnComplete([this] { _isZoom = false; });
  }
}

void CameraCollider::ZoomOut() {
  // Stops the slow creep, which would otherwise compete for `offer`.
  _tZoom.Pause();
  Tweens::Field(this, offer, 1, 0.5f);
}

}  // namespace game
