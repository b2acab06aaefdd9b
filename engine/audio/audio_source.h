#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips through the mixer, equally loud wherever it stands. It is silent while it is not live.
class AudioSource : public Component {
 public:
  AudioClip clip;
  AudioGroup group = AudioGroup::sound;
  /// 0..1, read when a clip starts.
  float volume = 1;
  bool loop = false;
  bool playOnEnable = false;

  /// Stops what it plays, and starts `clip` from its beginning.
  void Play();
  /// Plays a clip once, on top of whatever is sounding.
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  void Stop();
  /// Follows real time, so it also holds without a sound card.
  bool IsPlaying() const;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
};

}  // namespace engine
