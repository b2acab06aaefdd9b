/*
 * Ties the player's profile and the game's configuration to the application's life cycle. Init
 * creates the profile, which PlayerProfile needs before its first call, since reading the empty
 * optional throws. Updates advance the processes, and a pause or the quit writes the profile out.
 * Remote tuning, interstitials and revenue tracking are each skipped quietly when the service
 * behind them is absent.
 */
#include "game/data/game_manager.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/online/attribution_service.h"
#include "engine/platform/application.h"
#include "game/data/game_events.h"
#include "services/ads/ad_manager.h"
#include "services/remote_config/remote_config_manager.h"

namespace game {

GameManager& Game() {
  GameManager* manager = GameManager::Instance();
  if (!manager) throw std::logic_error("there is no GameManager");
  return *manager;
}

GameManager::GameManager(GameData data) : GameData(std::move(data)) {
  // The pointer must lead to this object's own table, so it is set after the move, when the one in
  // the argument has been moved from.
  legendMimbletData.rawMimbletData = &rawMimbletData;
}

void GameManager::Init() {
  InitPlayerProfile();
  Use<Application>().targetFrameRate = kFrameRate;
  Log::SetEnabled(false);
}

void GameManager::OnStart() {
  Use<Application>().targetFrameRate = kFrameRate;
  Events().AddListener<AdsRevPaidEvent>(this, &GameManager::AdsRevPaidEventCallback);
}

void GameManager::OnUpdate() { ProcessManager.UpdateProcesses(Time::Delta()); }

void GameManager::OnPause(bool pauseStatus) {
  // Saves on entering the pause only; coming back just lets the processes run again.
  if (pauseStatus) PlayerProfile().Save();
  ProcessManager.PauseProcesses(pauseStatus);
}

void GameManager::OnQuit() { PlayerProfile().Save(); }

void GameManager::GetRemoteConfig() {
  const RemoteConfigManager* remote = RemoteConfigManager::Instance();
  if (remote && remote->remoteConfigData.isGetRemoteConfig) gameConfig.GetRemoteConfig();
}

void GameManager::ShowInterstitialAds(std::string placement) {
  AdManager* ads = AdManager::Instance();
  // The start level itself counts: with inter_start_level at 3, level 2 shows nothing and level 3
  // does.
  if (ads && PlayerProfile().Level >= gameConfig.inter_start_level)
    ads->ShowInterstitialAds(std::move(placement));
}

void GameManager::AdsRevPaidEventCallback(const AdsRevPaidEvent& e) {
  auto* attribution = TryUse<AttributionService>();
  if (!attribution) return;
  attribution->TrackAdRevenue({.adPlatform = AdManager::kAdPlatform,
                               .currency = AdManager::kCurrency,
                               .amount = e.info.revenue,
                               .adUnit = e.info.adUnitIdentifier,
                               .network = e.info.networkName,
                               .placement = e.info.placement});
}

}  // namespace game
