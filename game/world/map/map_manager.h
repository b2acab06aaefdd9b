#pragma once

#include <string_view>
#include <vector>

#include "engine/async/routine.h"
#include "game/fwd.h"

namespace game {

class MapTextureSwitcherRemote;

/// Counts down to the next legendary and mythic mimblet over the road, and holds the map's switches.
class MapManager : public Component {
 public:
  Ref<WorldText> legendInfoTxt;
  Ref<WorldText> mythicInfoTxt;
  Ref<SceneObject> RedCarpet;
  std::vector<Ref<MapTextureSwitcherRemote>> mapTextureSwitchers;
  /// Decorations that only the iOS mode shows.
  std::vector<Ref<SceneObject>> mimbletObjects;
  /// Each is true from the end of its countdown until that starts again.
  bool CanSpawnMimbletLegend = false;
  bool CanSpawnMimbletMythic = false;

  /// Starts the countdown after a delay, unless it is running or about to.
  void StartSpawnLegend(float delaySeconds);
  void StartSpawnMythic(float delaySeconds);
  bool IsReadySpawnMimbletLegend() const { return CanSpawnMimbletLegend; }
  bool IsReadySpawnMimbletMythic() const { return CanSpawnMimbletMythic; }

  void SetActiveMimbletObjects(bool isActive);
  void ChangeAllTexturesToConfig();
  void RestoreAllTextures();

 private:
  void OnValidate() override;
  void OnStart() override;

  Routine SpawnMimbletLegend(float delaySeconds);
  Routine SpawnMimbletMythic(float delaySeconds);
  /// Both pointers are to fields of this object.
  Routine CountDown(int* secondsLeft, bool* isDue, Ref<WorldText> label, std::string_view prefix);
  void ForEachSwitcher(void (MapTextureSwitcherRemote::*operation)());

  /// Seconds left.
  int spawnLegendInterval = 0;
  int spawnMythicInterval = 0;
  Routine _legendCountdown;
  Routine _mythicCountdown;
};

}  // namespace game
