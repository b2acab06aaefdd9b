#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/core/extensions/list_extensions.h"
#include "game/fwd.h"

namespace game {

/// Marks a place that bots stroll to.
class BotPoint : public Component {};

/// The places that bots stroll to: the children of its object.
class BotPointManager : public Component {
 public:
  std::vector<Ref<SceneObject>> _points;

  /// Null when there are none.
  SceneObject* GetRandomPoint() const { return ArrayAndListExtensions::RandomElement(_points).Get(); }

 private:
  void OnValidate() override { _points.assign(Object().Children().begin(), Object().Children().end()); }
};

}  // namespace game
