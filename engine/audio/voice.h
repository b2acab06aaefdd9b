#pragma once

#include <array>
#include <random>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/score.h"

namespace engine {

/// Sound is made in blocks of this many samples. Pitch, filters and envelopes are worked out once for each.
inline constexpr int kBlockSize = 32;
inline constexpr double kBlockSeconds = static_cast<double>(kBlockSize) / kSampleRate;

using MonoBlock = std::array<float, kBlockSize>;
/// x is left, y is right.
using StereoBlock = std::array<Vec2, kBlockSize>;

/// One note on one oscillator, while it sounds.
class Voice {
 public:
  Voice(const Tone& tone, const Score::Note& note, unsigned noiseSeed);

  const Tone& GetTone() const { return *_tone; }
  bool IsOver() const { return _age > _note.hold + _tone->release && _level == 0; }
  MonoBlock Next();

 private:
  /// In turns per sample.
  float PhaseStep() const;
  float Envelope() const;
  void Oscillate(MonoBlock& block);
  float Sample(float phaseStep, float modulationTurns);
  void Filter(MonoBlock& block, const Tone::Filter& filter);

  const Tone* _tone;
  Score::Note _note;
  std::minstd_rand _noise;
  float _age = 0;
  float _level = 0;
  float _phase = 0;
  float _modulatorPhase = 0;
  float _bandState = 0;
  float _lowState = 0;
};

}  // namespace engine
