/*
 * Works out a particle from its emitter, seed, number and age alone, with no state kept between
 * frames. ParticleAt draws life, launch, cone, speed, size, flip and spin from one Dice in that
 * order, then applies the age by formula. A draw that is added, dropped or moved therefore changes
 * the values drawn after it.
 */
#include "engine/effects/particle.h"

namespace engine {
namespace {

/// A short run of random numbers that starts well from any seed, however close to the last.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : _state(seed) {}

  /// In [0, 1).
  float Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return (bits >> 40) / static_cast<float>(1 << 24);
  }
  float Within(Spread spread) {
    // Drawn even when both ends are equal, so that the draws after it keep their places in the
    // run.
    const float share = Next();
    return spread.min == spread.max ? spread.min : Lerp(spread.min, spread.max, share);
  }
  /// A direction at most that many degrees from z.
  Vec3 InCone(float degrees) {
    // An even choice of z spreads directions evenly over the cap; 180 degrees gives -1 to 1, the
    // whole sphere.
    const float z = Within({std::cos(glm::radians(degrees)), 1});
    const float around = glm::radians(Within({0, 360}));
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - z * z), z};
  }

 private:
  std::uint64_t _state;
};

struct Launch {
  Vec3 origin;
  Vec3 direction;
};

Launch LaunchOf(const Emitter& emitter, std::int64_t index, Dice& dice) {
  switch (emitter.shape) {
    case EmitterShape::Ball:
    case EmitterShape::Shell: {
      const Vec3 outward = dice.InCone(180);
      // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius, which
      // encloses an eighth of the ball.
      const float depth = emitter.shape == EmitterShape::Ball ? std::cbrt(dice.Next()) : 1;
      return {outward * emitter.radius * depth, outward};
    }
    case EmitterShape::Circle: {
      const float turn = index < emitter.burst ? static_cast<float>(index) / emitter.burst : dice.Next();
      const Vec3 outward = FromYaw(turn * 360) * kForward;
      return {outward * emitter.radius, outward};
    }
    case EmitterShape::Disc: {
      const Vec3 outward = FromYaw(dice.Next() * 360) * kForward;
      return {outward * emitter.radius * std::sqrt(dice.Next()), kUp};
    }
    case EmitterShape::Jet: break;
  }
  return {Vec3(0), kForward};
}

template <class T>
T Sample(const std::vector<T>& curve, float progress) {
  // With three keys, a progress of 0.75 gives place 1.5, halfway between keys 1 and 2. The curve
  // must not be empty, or size() - 1 wraps around.
  const float place = progress * (curve.size() - 1);
  const auto key = static_cast<std::size_t>(place);
  return Lerp(curve[key], curve[std::min(key + 1, curve.size() - 1)], place - key);
}

}  // namespace

std::optional<Particle> ParticleAt(const Emitter& emitter, std::uint32_t seed, std::int64_t index,
                                   float age) {
  Dice dice(std::uint64_t{seed} << 32 ^ index);
  // An infinite life gives a progress of 0 at any age, so such a particle never dies here and
  // stays at the first key of its curves.
  const float progress = age / dice.Within(emitter.life);
  if (progress >= 1) return std::nullopt;

  auto [origin, direction] = LaunchOf(emitter, index, dice);
  if (emitter.cone > 0) direction = FromToRotation(kForward, direction) * dice.InCone(emitter.cone);
  // The distance covered per unit of starting speed while that speed decays exponentially. It
  // approaches 1 / drag: with a drag of 2, a particle never coasts further than half its starting
  // speed.
  const float coasted = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
  const Vec3 flown =
      direction * dice.Within(emitter.speed) * coasted - kUp * (emitter.gravity * age * age / 2);

  const auto angleAt = [&](Spread perSecond) {
    if (perSecond.min == 0 && perSecond.max == 0) return 0.0f;
    const float start = dice.Next() * 360;
    return start + dice.Within(perSecond) * age;
  };
  const float size = dice.Within(emitter.size) * Sample(emitter.sizeOverLife, progress);
  // A coin seen edge-on still has a thickness.
  const float width = size * std::max(std::abs(std::cos(glm::radians(angleAt(emitter.flip)))), 0.18f);
  // The offset is inside the orbit's turn, so the whole path circles the object's y axis and not
  // the emitter's own centre.
  return Particle{
      .position = FromYaw(emitter.orbit * age) * (emitter.offset + origin + flown),
      .direction = direction,
      .size = {width, size},
      .roll = angleAt(emitter.spin),
      .color = emitter.colors[index % emitter.colors.size()] * Sample(emitter.colorOverLife, progress)};
}

}  // namespace engine
