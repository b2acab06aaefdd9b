#pragma once

#include <cmath>
#include <string_view>

#include "engine/async/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"
#include "framework/framework.h"

namespace framework::AudioExtensions {

/// `delay` is in real seconds.
inline void PlayOneShotDelayed(AudioSource& source, const AudioClip& clip, float delay) {
  Tweens::DelayedCall(&source, delay, [&source, clip] { source.PlayOneShot(clip); });
}

inline float LinearToDecibel(float volume) {
  return volume > 0 ? std::max(20 * std::log10(volume), kSilentDecibels) : kSilentDecibels;
}

inline float DecibelToLinear(float decibels) {
  return decibels > kSilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

/// The kind of compressed audio file that is usual there.
constexpr std::string_view AudioFileType(RuntimePlatform platform) {
  return platform == RuntimePlatform::Desktop ? "ogg" : "mp3";
}

/// What goes before the path of a file that ships with the program. On Android that lies in the package.
constexpr std::string_view FileUrlPrefix(RuntimePlatform platform) {
  return platform == RuntimePlatform::Android ? "jar:file://" : "file://";
}

}  // namespace framework::AudioExtensions
