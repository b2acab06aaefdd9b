/*
 * Looks up the pattern for a vibration type and hands it to the haptics; a type without an entry
 * stays silent.
 */
#include "game/data/vibration_data.h"

#include "game/data/game_manager.h"

namespace game {

void VibrationData::SetVibra(VibraType type) const {
  const auto found = VibraUnits.find(type);
  if (!Game().settingData.IsVibraOn || found == VibraUnits.end()) return;
  const VibraUnit& unit = found->second;
  Use<Haptics>().PlayContinuous(unit.intensity, unit.sharpness, unit.duration, unit.HapticTypes);
}

}  // namespace game
