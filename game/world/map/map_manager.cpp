/*
 * Runs two independent countdowns, each of which raises its own flag at the end, and switches the
 * map's textures and decorations. Both countdowns begin at start without delay and run once; the
 * next round needs another call of `StartSpawnLegend` or `StartSpawnMythic`.
 */
#include "game/world/map/map_manager.h"

#include "engine/text/world_text.h"
#include "framework/core/utils/time_utils.h"
#include "game/shortcuts.h"
#include "game/world/map/map_texture_switchers.h"

namespace game {

void MapManager::OnValidate() {
  mapTextureSwitchers = Object().FindAllInChildren<MapTextureSwitcherRemote>(Include::Inactive);
}

void MapManager::OnStart() {
  StartSpawnLegend(0);
  StartSpawnMythic(0);
}

void MapManager::StartSpawnLegend(float delaySeconds) {
  // Two routines at once would both lower `spawnLegendInterval`, and the time would run at double
  // speed.
  if (!_legendCountdown.IsRunning()) _legendCountdown = SpawnMimbletLegend(delaySeconds);
}

void MapManager::StartSpawnMythic(float delaySeconds) {
  if (!_mythicCountdown.IsRunning()) _mythicCountdown = SpawnMimbletMythic(delaySeconds);
}

Routine MapManager::SpawnMimbletLegend(float delaySeconds) {
  // During the delay the flag keeps its old value, since `CountDown` is what lowers it.
  co_await Seconds(delaySeconds);
  spawnLegendInterval = Config().mimbletLegendSpawnInterval;
  co_await CountDown(&spawnLegendInterval, &CanSpawnMimbletLegend, legendInfoTxt,
                     "至少获得 <color=#FFAE00>传奇</color> 在");
}

Routine MapManager::SpawnMimbletMythic(float delaySeconds) {
  co_await Seconds(delaySeconds);
  spawnMythicInterval = Config().mimbletMythicSpawnInterval;
  co_await CountDown(&spawnMythicInterval, &CanSpawnMimbletMythic, mythicInfoTxt,
                     "至少获得 <color=#FFAE00>神话</color> 在");
}

// `prefix` is used again after every wait, so it must view text that outlives the routine, as the
// literals passed here do.
Routine MapManager::CountDown(int* secondsLeft, bool* isDue, Ref<WorldText> label, std::string_view prefix) {
  *isDue = false;
  while (*secondsLeft > 0) {
    // Lowers the number before showing it: an interval of 3 shows 2, 1 and 0 for a second each,
    // and then the flag goes up. An interval of 0 raises the flag at once.
    label->text = std::string(prefix) + TimeUtils::FormatTime(--*secondsLeft);
    co_await Seconds(1);
  }
  *isDue = true;
  label->text.clear();
}

void MapManager::SetActiveMimbletObjects(bool isActive) {
  for (const Ref<SceneObject>& decoration : mimbletObjects) {
    if (decoration) {
      decoration->SetActive(isActive);
    } else {
      Log::Warning("Mimblet object is null in MapManager.");
    }
  }
}

void MapManager::ChangeAllTexturesToConfig() {
  ForEachSwitcher(&MapTextureSwitcherRemote::ChangeTextureDefault);
  // The carpet belongs to the original look; `RestoreAllTextures` brings it back.
  RedCarpet->SetActive(false);
}

void MapManager::RestoreAllTextures() {
  ForEachSwitcher(&MapTextureSwitcherRemote::RestoreOriginal);
  RedCarpet->SetActive(true);
}

// Takes the operation as a member pointer, so that both passes share the null check.
void MapManager::ForEachSwitcher(void (MapTextureSwitcherRemote::*operation)()) {
  for (const Ref<MapTextureSwitcherRemote>& switcher : mapTextureSwitchers) {
    if (switcher) {
      (*switcher.*operation)();
    } else {
      Log::Warning("MapTextureSwitcherRemote is null in MapManager.");
    }
  }
}

}  // namespace game
