#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/enum.h"
#include "engine/core/signal.h"

namespace engine {

/// The mixer's groups. Each has a volume parameter of its name.
NAMED_ENUM(AudioGroup, std::uint8_t, sound, music);

/// At and below this volume a group is silent.
inline constexpr float kSilentDecibels = -80;
inline constexpr int kSampleRate = 44100;

/// Adds up everything that plays: `Use<AudioMixer>()`. Nothing is synthesised until a device, or `Render`,
/// asks for samples.
class AudioMixer {
 public:
  struct Playback {
    AudioClip clip;
    AudioGroup group = AudioGroup::sound;
    float volume = 1;
    bool isLooping = false;
  };

  /// Raised whenever a clip starts, heard or not.
  Signal<const Playback&> played;

  AudioMixer();
  ~AudioMixer();

  /// Opens the sound card. Without one it returns false, and the game plays silently.
  bool ConnectToSystem();

  /// Sets "sound" or "music", and returns false for any other name.
  bool SetVolume(std::string_view parameter, float decibels);
  float Volume(AudioGroup group) const;

  /// It ends with its owner at the latest.
  void Play(const Tracked* owner, Playback playback);
  /// Fades out, within a few milliseconds, all that the owner plays.
  void Stop(const Tracked* owner);
  bool IsPlaying(const Tracked* owner) const;

  /// The next samples, left and right in turn, within -1..1. Silence while the application is paused.
  void Render(std::span<float> samples);

 private:
  struct State;

  void Update();

  std::unique_ptr<State> _state;
};

}  // namespace engine
