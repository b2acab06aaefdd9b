#pragma once

#include "engine/core/signal.h"
#include "game/data/prelude.h"

namespace game {

/// The switches of the settings screen. They are not stored: every launch starts from the shipped values.
struct SettingData {
  bool IsSoundOn = true;
  bool IsMusicOn = true;
  bool IsVibraOn = true;
  Signal<bool> OnSoundChange;
  Signal<bool> OnMusicChange;
  Signal<bool> OnVibraChange;

  // Each flips its switch and tells the listeners.
  void ChangeSound() { OnSoundChange.Emit(IsSoundOn = !IsSoundOn); }
  void ChangeMusic() { OnMusicChange.Emit(IsMusicOn = !IsMusicOn); }
  void OnChangeVibra() { OnVibraChange.Emit(IsVibraOn = !IsVibraOn); }
};

}  // namespace game
