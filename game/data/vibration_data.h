#pragma once

#include <map>

#include "engine/platform/haptics.h"
#include "game/data/enums.h"

namespace game {

struct VibraUnit {
  float intensity = 0;  ///< 0..1.
  float sharpness = 0;  ///< 0..1.
  float duration = 0;   ///< Seconds.
  /// Played instead by a motor that only knows on and off.
  HapticPreset HapticTypes = HapticPreset::None;
};

struct VibrationData {
  std::map<VibraType, VibraUnit> VibraUnits;
  /// A designer's mark. The switch that counts is the one in `SettingData`.
  bool isActive = true;

  /// Plays a pattern, unless the player has switched vibration off.
  void SetVibra(VibraType type) const;
  bool ChangeVibra() { return isActive = !isActive; }
};

}  // namespace game
