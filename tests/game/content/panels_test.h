#pragma once

#include "engine/ui/button.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/ui_main_manager.h"
#include "tests/game/game_test.h"

namespace game {

/// The game, worked by taps and keys. After each of them the panels get time to come to rest.
class PanelsTest : public GameTest {
 protected:
  void SetUp() override {
    Start();
    Settle();
  }

  void Tap(const SceneObject& object) {
    EXPECT_TRUE(pilot->Hand().Tap(object)) << object.name;
    Settle();
  }
  void Tap(const Ref<Button>& button) { Tap(button->Object()); }

  void Press(Key key) {
    pilot->Hand().Press(key);
    Settle();
  }

  void Settle() { StepSeconds(0.7); }
};

}  // namespace game
