#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "game/fwd.h"

namespace game {

/// The line of running chevrons that shows a thief the way home.
class ScrollingArrow : public Component {
 public:
  Ref<SceneObject> target;
  std::shared_ptr<Material> arrowMaterial;
  Ref<LineRenderer> line;
  /// Repeats of the pattern per unit of length.
  float deltaDistance = 1.5f;

  void SetTarget(Ref<SceneObject> newTarget) { target = newTarget; }
  void UpdateLineTarget();

 private:
  void OnCreate() override;
};

/// A plain line between two objects, with an arrow head near its end.
class ArrowToTarget : public Component {
 public:
  Ref<SceneObject> player;
  Ref<SceneObject> target;
  Template arrowHeadPrefab;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<LineRenderer> line;
  Ref<SceneObject> arrowHead;
};

}  // namespace game
