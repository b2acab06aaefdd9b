#pragma once

#include "content/game_setup.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/fingers.h"
#include "game/data/profile/player_pref_key.h"
#include "game/shortcuts.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/ui_main_manager.h"
#include "standins/standins.h"
#include "tests/support/engine_test.h"

namespace game {

/// The game scene of a player who has chosen a character, worked by taps.
class PanelsTest : public EngineTest {
 protected:
  void SetUp() override {
    standins::Install(standins::StandinSettings());
    Use<Preferences>().SetInt(PlayerPrefKey::CHOOSED_SKIN, 1);
    content::StartGame();
    while (!Use<Scene>().Find<UIMainManager>() && Time::RealNow() < 30) fingers.Press(Key::Escape);
    StepSeconds(kSettleSeconds);
  }

  void Tap(const Ref<Button>& button) {
    EXPECT_TRUE(fingers.Tap(button->Object())) << button->Object().name;
    StepSeconds(kSettleSeconds);
  }

  void PressEscape() {
    fingers.Press(Key::Escape);
    StepSeconds(kSettleSeconds);
  }

  static constexpr double kSettleSeconds = 0.7;
  const Fingers fingers{[this] { Step(); }};
};

}  // namespace game
