#pragma once

#include <algorithm>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/data/game_manager.h"
#include "game/fwd.h"

/// The short way to what the game scene has one of. Each throws while there is no game scene.
namespace game {

GameController& Root();
HouseManager& Houses();
House& PlayerHouse();
pThirdPersonController& Player();
pThirdPersonAction& PlayerAction();
UIMainManager& Ui();
InGamePanel& Hud();
ObjectPool& Pool();
AdManager& Ads();

bool IsPlayer(const Collider& collider);
/// The bot whose body this is, or null.
BotController* BotOf(const Collider& collider);
/// The house of the player or bot whose body this is.
std::optional<int> HouseIdOf(const Collider& collider);

/// Asks for a rewarded video. `onReward` runs only if it pays out.
void WatchVideo(std::string placement, Callback<> onReward);
/// Whoever has just watched a video is spared the next ad break for a whole wait.
void PostponeAdBreak();

/// Sets each field to the first component of its type on or below the object, active or not.
template <class... T>
void FindAllBelow(const SceneObject& object, Ref<T>&... fields) {
  ((fields = object.FindInChildren<T>(Include::Inactive)), ...);
}

bool Contains(const auto& list, const auto& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

/// Removes one occurrence, and says whether there was one.
bool RemoveFirst(auto& list, const auto& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

void RemoveFirstPoint(std::vector<Vec3>& points, Vec3 point);

}  // namespace game
