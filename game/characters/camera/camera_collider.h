#pragma once

#include "engine/async/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "game/fwd.h"

namespace game {

/// Keeps the camera as far behind its target as the limits and the walls allow.
class CameraCollider : public Component {
 public:
  Ref<SceneObject> _cam;
  /// What the camera stays in front of.
  LayerMask _layerMask;
  float dis_min = 0.5f;
  float dis_max = 10;
  /// Added to the distance in every frame.
  float offer = 0;
  /// Leaves the distance alone.
  bool isCamCut = false;

  void SetTarget(Ref<SceneObject> target) { _target = target; }
  /// Eases `dis_max` to the value.
  void SetDistancePlayerMax(float value);
  void SetLimits(float nearest, float farthest);
  /// Creeps closer while held, and else gives a short jolt.
  void ZoomIn(bool isHold);
  void ZoomOut();

 private:
  /// After the rig has moved and turned.
  int ExecutionOrder() const override { return 1; }
  void OnLateUpdate() override;
  void SetPosition(float wanted);

  Ref<SceneObject> _target;
  bool _isZoom = false;
  Tween _tZoom;
  Tween _distanceChange;
};

}  // namespace game
