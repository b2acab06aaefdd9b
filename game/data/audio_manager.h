#pragma once

#include <map>

#include "engine/audio/audio_source.h"
#include "framework/core/singleton.h"
#include "game/data/enums.h"

namespace game {

/// Plays the sound effects of its scene, and keeps the mixer in step with the settings.
class AudioManager : public SerializedSingleton<AudioManager> {
 public:
  Ref<AudioSource> _audioSource;
  /// The music, which plays by itself.
  Ref<AudioSource> _audioBG;
  std::map<SoundType, AudioClip> _audioClips;

  /// On top of whatever is sounding. A type without a clip is silent.
  void PlaySound(SoundType type);
  void OnSoundChanged(bool on);
  void OnMusicChanged(bool on);

 private:
  void Init() override {}
  void OnStart() override;
};

/// Plays through the scene's `AudioManager`, if it has one.
void PlaySound(SoundType type);

/// Adds the manager with its two sources and every clip of assets/sounds. Call it inside `Scene::Build`.
AudioManager& AddAudioManager(SceneObject& object);

}  // namespace game
