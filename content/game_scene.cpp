#include "content/game_scene.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/data/audio_manager.h"

namespace content {

using namespace game;

void BuildGameScene(Scene& scene) {
  AddAudioManager(scene.Create("AudioManager"));
  scene.Create("MainCamera").Add<Camera>().isMain = true;
}

}  // namespace content
