/*
 * Passes the component's settings to the mixer with itself as owner, so one Stop silences its clip
 * and its one-shots alike. Later changes to the settings reach only the next play.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/systems.h"

namespace engine {

void AudioSource::Play() {
  Stop();
  if (IsLive()) Use<AudioMixer>().Play(this, {clip, group, volume, loop});
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (IsLive()) Use<AudioMixer>().Play(this, {oneShot, group, volume * volumeScale});
}

void AudioSource::Stop() { Use<AudioMixer>().Stop(this); }

bool AudioSource::IsPlaying() const { return Use<AudioMixer>().IsPlaying(this); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace engine
