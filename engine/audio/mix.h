#pragma once

#include <span>
#include <vector>

#include "engine/audio/synthesiser.h"

namespace engine {

/// A gain that glides to each new value within a few milliseconds, because a jump would click.
class Fader {
 public:
  explicit Fader(float gain) : _gain(gain) {}

  bool IsSilent() const { return _gain == 0; }
  void Apply(StereoBlock& block, float target);

 private:
  float _gain;
};

/// Keeps a sum of sounds within -1..1, and leaves it alone while it is not loud.
class Limiter {
 public:
  void Apply(StereoBlock& block);

 private:
  float _gain = 1;
};

/// The part of the mixer that makes samples. It touches no system, so another thread may run it.
class Mix {
 public:
  struct Channel {
    int id;
    Synthesiser synthesiser;
    AudioGroup group;
    float volume;
    Fader fader;
  };

  std::vector<Channel> channels;
  std::array<float, enumCount<AudioGroup>> groupGains{1, 1};
  /// The channels fade out, and then wait where they are.
  bool isPaused = false;

  /// Left and right in turn.
  void Render(std::span<float> samples);

 private:
  StereoBlock NextBlock();

  Fader _pauseFader{1};
  Limiter _limiter;
  StereoBlock _block;
  int _usedOfBlock = kBlockSize;
};

}  // namespace engine
