/*
 * Base for the progression tests: it shortens the ad countdown before launch and offers helpers
 * that spend a video at a ring or a button. Derived fixtures change the game data through a
 * separate option, so both changes apply together.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/object_pool.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/game_controller.h"
#include "game/world/houses/house.h"
#include "services/remote_config/remote_config_manager.h"
#include "standins/standins.h"
#include "tests/game/game_test.h"

namespace game {

/// The game, with short videos that are always ready.
class ProgressionTest : public GameTest {
 protected:
  ProgressionTest() {
    options.alterServices = [](standins::StandinSettings& services) {
      services.delays = {.adCountdown = 0.2f};
    };
  }

  static standins::Standins& Online() { return Use<standins::Standins>(); }
  static const auto& Videos() { return Online().ads.RecordOf(AdFormat::Rewarded); }

  /// Remote configuration would switch the mode off again.
  void StartInIosMode() {
    // Both flags are set during the launch, not after it. Include::Inactive lets the manager be
    // found even while its object is inactive.
    prepareProfile = [](PlayerProfiles&) {
      Config().is_ios = true;
      Use<Scene>()
          .Find<services::RemoteConfigManager>(Include::Inactive)
          ->remoteConfigData.isGetRemoteConfig = false;
    };
    asksForCharacter = true;
    Start();
  }

  // False as soon as the ring cannot be filled; the ad is then not tried.
  [[nodiscard]] bool WatchAt(const ProgressReward& ring) { return pilot->FillRing(ring) && pilot->WatchAd(); }
  [[nodiscard]] bool WatchAt(const Button& button) { return pilot->Tap(button) && pilot->WatchAd(); }
};

}  // namespace game
