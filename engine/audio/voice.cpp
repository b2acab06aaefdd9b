/*
 * Turns one note into blocks of samples: an oscillator writes the raw wave, an optional filter
 * reshapes it in place, and an envelope scales it. Pitch, modulation depth and cutoff follow from
 * the note's age at the start of a block, loudness from its age at the end. Phases, filter states
 * and the last level carry over, so blocks have to be made in order.
 */
#include "engine/audio/voice.h"

#include <numbers>

namespace engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// Stays under half a turn per sample, the Nyquist limit. It also keeps the two stretches that
// `JumpCorrection` rounds off from overlapping.
constexpr float kHighestPhaseStep = 0.45f;

/// What is left of a change, from 1 down. It stops short of the denormal numbers, which are slow.
float Remainder(float age, float decay) { return std::exp(-std::min(age / decay, 30.0f)); }

// The cast cuts towards zero, so the result lies in 0 to 1 only for a phase that is not negative:
// 1.25 gives 0.25, but -0.25 stays as it is.
float Wrapped(float phase) { return phase - static_cast<int>(phase); }

/// Rounds off a jump of 2 at phase 0 over two samples, which keeps its overtones from aliasing.
float JumpCorrection(float phase, float phaseStep) {
  const auto square = [](float x) { return x * x; };
  // With a step of 0.1, phase 0.05 gives -0.25 and phase 0.95 gives 0.25, so the saw there is
  // -0.65 and 0.65 instead of -0.9 and 0.9.
  if (phase < phaseStep) return -square(1 - phase / phaseStep);
  if (phase > 1 - phaseStep) return square(1 - (1 - phase) / phaseStep);
  return 0;
}

float Saw(float phase, float phaseStep) { return 2 * phase - 1 - JumpCorrection(phase, phaseStep); }

}  // namespace

// Only the tone's address is kept, so the tone has to outlive the voice. The note is copied.
Voice::Voice(const Tone& tone, const Score::Note& note, unsigned noiseSeed)
    : _tone(&tone), _note(note), _noise(noiseSeed) {}

MonoBlock Voice::Next() {
  MonoBlock block;
  Oscillate(block);
  if (_tone->filter) Filter(block, *_tone->filter);

  _age += static_cast<float>(kBlockSeconds);
  // The age has already moved on, so this is the level at the block's end. Ramping to it from the
  // last level avoids a click between blocks.
  const float level = Envelope() * _tone->volume * _note.volume;
  const float rise = (level - _level) / kBlockSize;
  for (int i = 0; i < kBlockSize; ++i) block[i] *= _level + rise * i;
  _level = level;
  return block;
}

float Voice::PhaseStep() const {
  const float slide = _tone->slide.semitones * Remainder(_age, _tone->slide.decay);
  const float vibrato = _tone->vibrato.semitones * std::sin(kTurn * _tone->vibrato.hertz * _age);
  // Twelve semitones double the frequency.
  const float hertz = _note.hertz * std::exp2((_tone->transpose + slide + vibrato) / 12);
  return std::min(hertz / kSampleRate, kHighestPhaseStep);
}

float Voice::Envelope() const {
  const float attack = Clamp01(_age / _tone->attack);
  const float body =
      Lerp(_tone->sustain, 1.0f, Remainder(std::max(_age - _tone->attack, 0.0f), _tone->decay));
  // Stays at 1 while the note is held. Squared below, it leaves a quarter of the loudness halfway
  // through the release.
  const float release = Clamp01(1 - (_age - _note.hold) / _tone->release);
  return attack * body * release * release;
}

void Voice::Oscillate(MonoBlock& block) {
  const Tone::Modulation& modulation = _tone->modulation;
  const float phaseStep = PhaseStep();
  const float depth = modulation.radians * Remainder(_age, modulation.decay) / kTurn;
  for (float& sample : block) {
    sample = Sample(phaseStep, depth > 0 ? depth * std::sin(kTurn * _modulatorPhase) : 0);
    _phase = Wrapped(_phase + phaseStep);
    _modulatorPhase = Wrapped(_modulatorPhase + phaseStep * modulation.ratio);
  }
}

float Voice::Sample(float phaseStep, float modulationTurns) {
  switch (_tone->wave) {
    case Wave::sine: return std::sin(kTurn * (_phase + modulationTurns));
    case Wave::triangle: return 1 - 4 * std::abs(Wrapped(_phase + 0.25f) - 0.5f);
    // Two saws half a turn apart: at phase 0.25 they give 0.5 - (-0.5) = 1, at 0.75 they give -1.
    // Both edges get their jump correction this way.
    case Wave::square: return Saw(Wrapped(_phase + 0.5f), phaseStep) - Saw(_phase, phaseStep);
    case Wave::saw: return Saw(_phase, phaseStep);
    case Wave::noise: break;
  }
  return static_cast<float>(_noise()) * (2.0f / static_cast<float>(std::minstd_rand::max())) - 1;
}

/// A state-variable filter with trapezoidal integrators, which stays stable while its cutoff moves.
void Voice::Filter(MonoBlock& block, const Tone::Filter& filter) {
  // Glides evenly in pitch, not in hertz: from 1600 to 400, half the change left gives 800.
  const float cutoff = filter.to * std::pow(filter.from / filter.to, Remainder(_age, filter.decay));
  const float gain = std::tan(kTurn / 2 * cutoff / kSampleRate);
  const float damping = 1 / filter.resonance;
  const float scale = 1 / (1 + gain * (gain + damping));
  for (float& sample : block) {
    const float high = (sample - (gain + damping) * _bandState - _lowState) * scale;
    const float band = _bandState + gain * high;
    const float low = _lowState + gain * band;
    _bandState = band + gain * high;
    _lowState = low + gain * band;
    // The order has to match the numbering of the filter kinds. Damping scales the band output so
    // that resonance does not raise its peak.
    sample = std::array{low, band * damping, high}[IndexOf(filter.kind)];
  }
}

}  // namespace engine
