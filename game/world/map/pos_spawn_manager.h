#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/fwd.h"

namespace game {

/// The places on the map where trap and booster pickups appear: the children of its object.
class PosSpawnManager : public Component {
 public:
  std::vector<Ref<SceneObject>> spawnPoints;

  /// A free point, which is taken from now on; or null.
  SceneObject* GetSpawnPoint();
  void FreeSpawnPoint(Vec3 position);

 private:
  void OnValidate() override;

  std::vector<Vec3> spawnPointsUsed;
};

}  // namespace game
