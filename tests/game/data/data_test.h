#pragma once

#include "game/data/game_manager.h"
#include "tests/support/engine_test.h"

namespace game {

/// A `GameManager` with the shipped data, in an otherwise empty scene.
class DataTest : public EngineTest {
 protected:
  /// Loads the profile from whatever the preference store holds now.
  void Launch() {
    Make("GameManager", [](SceneObject& object) { object.Add<GameManager>(LoadGameData()); });
    Step();
  }
};

}  // namespace game
