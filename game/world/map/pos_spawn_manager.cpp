/*
 * Hands out random free points and marks them as taken until `FreeSpawnPoint` is given the same
 * position. Points are told apart by position alone, so a point must not move while it is taken.
 */
#include "game/world/map/pos_spawn_manager.h"

#include "engine/core/random.h"
#include "game/shortcuts.h"

namespace game {

void PosSpawnManager::OnValidate() {
  spawnPoints.assign(Object().Children().begin(), Object().Children().end());
}

SceneObject* PosSpawnManager::GetSpawnPoint() {
  std::vector<Ref<SceneObject>> free = spawnPoints;
  std::erase_if(free,
                [&](const Ref<SceneObject>& point) { return Contains(spawnPointsUsed, point->Position()); });
  if (free.empty()) return nullptr;
  SceneObject* point = Random::Pick(free).Get();
  spawnPointsUsed.push_back(point->Position());
  return point;
}

void PosSpawnManager::FreeSpawnPoint(Vec3 position) { RemoveFirstPoint(spawnPointsUsed, position); }

}  // namespace game
