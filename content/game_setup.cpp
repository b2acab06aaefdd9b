/*
 * Starts the game by loading its data, adding the looks that are built in code, letting the caller
 * alter the result and then handing two scene recipes to the engine.
 */
#include "content/game_setup.h"

#include "content/cast/bots.h"
#include "content/cast/mimblets.h"
#include "content/cast/rigs.h"
#include "content/game_scene.h"
#include "content/items/items.h"
#include "content/loading_scene.h"
#include "content/screens/big_panels.h"
#include "content/screens/screens.h"
#include "engine/scene/scene.h"
#include "game/data/game_data.h"
#include "game/data/loading/loading_scene.h"
#include "game/data/object_pool.h"

namespace content {

namespace {

/// Adds what the data files cannot hold: the templates, pictures and materials.
void AddLooks(GameData& data) {
  data.objectPool = std::make_shared<ObjectPool>();
  AddMimbletTemplates(*data.objectPool);
  AddBotTemplates(*data.objectPool);
  AddItemTemplates(*data.objectPool);
  AddCellTemplates(*data.objectPool);

  AddMimbletSprites(data.spriteCollection);
  AddItemSprites(data.spriteCollection);
  AddScreenSprites(data.spriteCollection);
  AddOutfitLooks(data.materialCollection, data.spriteCollection);
}

}  // namespace

void StartGame(const std::function<void(GameData&)>& alter) {
  GameData data = LoadGameData();
  AddLooks(data);
  if (alter) alter(data);

  // The recipe captures its own copy of the data, since it must not depend on a local of this
  // function, so `alter` has to run before this line. The copy still shares the one object pool
  // through its shared pointer.
  const auto buildLoadingScene = [data](Scene& scene) { BuildLoadingScene(scene, data); };
  Use<Scene>().SetRecipes({{"Scn_Loading", buildLoadingScene}, {"Scn_GamePlay", BuildGameScene}});
  Use<Scene>().LoadNow(kLoadingSceneIndex);
}

}  // namespace content
