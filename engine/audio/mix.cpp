/*
 * Produces samples in whole blocks and hands them out in whatever amounts are asked for, keeping
 * the unused rest of a block for the next call. In each block the channels are synthesised, faded
 * and summed; then the limiter and the pause fader shape the sum.
 */
#include "engine/audio/mix.h"

#include <utility>

namespace engine {
namespace {

constexpr float kFadePerSample = 1 / (0.015f * kSampleRate);
/// Up to this level the limiter changes nothing.
constexpr float kKnee = 0.8f;
constexpr float kLimiterRecoveryPerBlock = static_cast<float>(kBlockSeconds / 0.25);

float SoftClip(float sample) {
  constexpr float kHeadroom = 0.99f - kKnee;
  const float excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
}

}  // namespace

void Fader::Apply(StereoBlock& block, float target) {
  for (Vec2& sample : block) {
    // A step is about 0.0015, so a fade from 1 to 0 takes some 662 samples, or 15 ms.
    _gain = std::clamp(target, _gain - kFadePerSample, _gain + kFadePerSample);
    sample *= _gain;
  }
}

/// Turning the gain down avoids lasting distortion; the soft clip catches what comes before it is down.
void Limiter::Apply(StereoBlock& block) {
  float peak = kKnee;
  for (const Vec2 sample : block) peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
  // A peak of 1.6 halves the gain within this block, whereas recovery is capped per block and
  // takes a quarter of a second from 0 to 1. The peak starts at the knee, so the gain cannot
  // exceed 1.
  const float gain = std::min(kKnee / peak, _gain + kLimiterRecoveryPerBlock);
  const float lastGain = std::exchange(_gain, gain);
  for (int i = 0; i < kBlockSize; ++i) {
    const Vec2 sample = block[i] * Lerp(lastGain, gain, static_cast<float>(i + 1) / kBlockSize);
    block[i] = {SoftClip(sample.x), SoftClip(sample.y)};
  }
}

void Mix::Render(std::span<float> samples) {
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    if (_usedOfBlock == kBlockSize) {
      _block = NextBlock();
      _usedOfBlock = 0;
    }
    const Vec2 sample = _block[_usedOfBlock++];
    samples[i] = sample.x;
    samples[i + 1] = sample.y;
  }
}

StereoBlock Mix::NextBlock() {
  StereoBlock sum;
  sum.fill(Vec2(0));
  if (isPaused && _pauseFader.IsSilent()) return sum;
  for (Channel& channel : channels) {
    // A stopped channel is still synthesised until its fader reaches 0; skipping it sooner would
    // cut it off with a click.
    if (channel.synthesiser.IsOver() || (channel.volume == 0 && channel.fader.IsSilent())) continue;
    StereoBlock block = channel.synthesiser.Next();
    channel.fader.Apply(block, channel.volume * groupGains[IndexOf(channel.group)]);
    for (int i = 0; i < kBlockSize; ++i) sum[i] += block[i];
  }
  _limiter.Apply(sum);
  _pauseFader.Apply(sum, isPaused ? 0 : 1);
  return sum;
}

}  // namespace engine
