#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/effects/particle_sprites.h"
#include "engine/render/material.h"

namespace engine {

class Json;

/// Where particles are born and which way they leave. `Ball` and `Shell` send them outward from inside and
/// from the surface of a sphere; `Circle` outward from evenly spaced points of a level circle; `Disc` up from
/// a level disc; `Jet` along z.
NAMED_ENUM(EmitterShape, std::uint8_t, Ball, Shell, Circle, Disc, Jet);
/// `Motion` faces the camera too, but points the way the particle leaves.
NAMED_ENUM(ParticleFacing, std::uint8_t, Camera, Flat, Motion);

/// Each particle gets its own value between the two. In a file it is a number or a pair.
struct Spread {
  float min = 0;
  float max = 0;
};

/// One kind of particle in an effect. The fields are the keys of its JSON object; times are seconds and
/// angles degrees.
struct Emitter {
  ParticleSprite sprite = ParticleSprite::Glow;
  ParticleFacing facing = ParticleFacing::Camera;

  float delay = 0;
  /// How many are born at once, after the delay.
  int burst = 0;
  /// How many are born each second from then on, for `duration`; without one, until the system stops.
  float rate = 0;
  float duration = std::numeric_limits<float>::infinity();
  /// Without one, the particles of the burst last until the system stops.
  Spread life{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};

  EmitterShape shape = EmitterShape::Ball;
  Vec3 offset{0};
  float radius = 0;
  /// How far a particle may stray from the shape's direction.
  float cone = 0;
  Spread speed;
  /// The rate, per second, at which the speed dies away.
  float drag = 0;
  float gravity = 0;
  /// Per second, around the object's y axis.
  float orbit = 0;

  Spread size{1, 1};
  /// Per second. A particle that spins starts at any angle.
  Spread spin;
  /// Per second, about its own upright axis, like a tossed coin.
  Spread flip;
  /// Each particle has one of these.
  std::vector<Color> colors{kWhite};
  /// Factors, evenly spaced over a particle's life.
  std::vector<float> sizeOverLife{1};
  std::vector<Color> colorOverLife{kWhite};

  static Emitter Read(const Json& json);

  /// When the particle of that number is born, counted from the start of the effect.
  double BirthOf(std::int64_t index) const {
    return delay + (index < burst ? 0 : (index - burst) / double{rate});
  }
  /// How many are born before that time.
  std::int64_t CountBefore(double time) const;
};

/// A file in assets/effects/: `{"emitters": [...]}`. Later emitters are drawn over earlier ones.
struct ParticleEffect {
  std::vector<Emitter> emitters;
  /// Around every place that a particle can reach.
  Bounds bounds;
};

/// The effects that have been asked for so far, and what they are drawn with.
class ParticleLibrary {
 public:
  ParticleLibrary();

  const ParticleEffect& Get(std::string_view name);
  const Material& SpriteMaterial() const { return _material; }
  /// Another for each play, so that no two look alike.
  std::uint32_t NextSeed() { return ++_seed; }

 private:
  std::map<std::string, ParticleEffect, std::less<>> _effects;
  Material _material;
  std::uint32_t _seed = 0;
};

}  // namespace engine
