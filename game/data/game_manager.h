#pragma once

#include <optional>
#include <string>

#include "framework/core/processes/process_manager.h"
#include "framework/core/singleton.h"
#include "game/data/game_data.h"
#include "game/data/profile/player_profiles.h"

namespace services {
struct AdsRevPaidEvent;
}

namespace game {

/// Holds the game's data and the player's progress from the loading scene on, and saves that progress on a
/// pause and on the quit.
class GameManager : public SerializedSingleton<GameManager>, public GameData {
 public:
  static constexpr SingletonAttribute kSingleton{"GameManager", true};
  static constexpr int kFrameRate = 60;

  framework::ProcessManager ProcessManager;

  explicit GameManager(GameData data);

  PlayerProfiles& PlayerProfile() { return _playerProfile.value(); }

  /// Applies the tuning that depends on remote configuration, if that is switched on.
  void GetRemoteConfig();
  /// Only from the player level `inter_start_level` on.
  void ShowInterstitialAds(std::string placement);

 private:
  void Init() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool pauseStatus) override;
  void OnQuit() override;

  void InitPlayerProfile() { _playerProfile.emplace(); }
  void AdsRevPaidEventCallback(const AdsRevPaidEvent& e);

  std::optional<PlayerProfiles> _playerProfile;
};

/// The one `GameManager`. Throws when there is none.
GameManager& Game();
inline GameConfig& Config() { return Game().gameConfig; }
inline PlayerProfiles& Profile() { return Game().PlayerProfile(); }
inline SpriteCollection& Sprites() { return Game().spriteCollection; }
/// Throws for an undefined value.
inline const RawMimblet& RowOf(MimbletType type) { return Game().rawMimbletData.Row(type); }

}  // namespace game
