#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/tickable_behaviour.h"
#include "game/fwd.h"
#include "game/layers.h"

namespace game {

/// The gate of one floor. Its wall stops the player unless it is on the player's own layer of walls.
class HouseDoor : public TickableBehaviour {
 public:
  Ref<SceneObject> wallLock;

  void SetWallLockLayer() { wallLock->SetLayer(Layer::WallPlayer); }
  void SetWallLockLayerBot() { wallLock->SetLayer(Layer::Default); }

  void SetWallLockActive(bool isActive) {
    Object().SetActive(isActive);
    if (wallLock) wallLock->SetActive(isActive);
  }
};

}  // namespace game
