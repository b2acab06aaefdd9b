#pragma once

#include <optional>

#include "engine/effects/particle_effect.h"

namespace engine {

/// One particle at one moment, in the space of its system.
struct Particle {
  Vec3 position;
  /// The way it left.
  Vec3 direction;
  /// The width differs from the height while it flips.
  Vec2 size;
  /// Degrees.
  float roll;
  Color color;
};

/// The emitter's particle of that number, `age` seconds after its birth; none once it has died. The same seed
/// always gives the same particle.
std::optional<Particle> ParticleAt(const Emitter& emitter, std::uint32_t seed, std::int64_t index, float age);

}  // namespace engine
