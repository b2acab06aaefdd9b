#include "content/game_setup.h"

#include "content/game_scene.h"
#include "content/loading_scene.h"
#include "engine/scene/scene.h"
#include "game/data/game_data.h"
#include "game/data/loading/loading_scene.h"

namespace content {

using namespace game;

void StartGame(const std::function<void(GameData&)>& alter) {
  GameData data = LoadGameData();
  if (alter) alter(data);

  const auto buildLoadingScene = [data](Scene& scene) { BuildLoadingScene(scene, data); };
  Use<Scene>().SetRecipes({{"Scn_Loading", buildLoadingScene}, {"Scn_GamePlay", BuildGameScene}});
  Use<Scene>().LoadNow(kLoadingSceneIndex);
}

}  // namespace content
