#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/render/drawable.h"

namespace engine {

struct Emitter;
struct ParticleEffect;

/// Whether a call also reaches the particle systems below the object.
enum class Children { Include, Exclude };
/// What becomes of the particles in the air when a system stops.
enum class StopMode { LetFade, Clear };

/// Plays an effect from assets/effects/ in its object's space, so it moves, turns and scales with the object.
/// Every particle is a function of game time: nothing is simulated, and only drawing costs anything.
class ParticleSystem : public Drawable {
 public:
  bool playsOnEnable = true;
  Color tint = kWhite;

  /// "smoke" is assets/effects/smoke.json. Throws `DataError` when that is missing or wrong.
  explicit ParticleSystem(std::string_view effectName);

  /// Starts from the beginning.
  void Play(Children children = Children::Include);
  void Stop(StopMode mode = StopMode::LetFade, Children children = Children::Include);
  /// Removes the particles in the air. A system that is emitting goes on.
  void Clear(Children children = Children::Include);

  bool IsEmitting() const;
  /// True while it emits or any of its particles may still be in the air.
  bool IsAlive(Children children = Children::Include) const;

  Bounds LocalBounds() const override;
  void Submit(DrawList& list, Detail detail) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct IndexRange {
    std::int64_t first = 0;
    std::int64_t end = 0;
  };

  static constexpr double kNever = std::numeric_limits<double>::infinity();

  std::vector<Ref<ParticleSystem>> Reached(Children children);
  double Age() const;
  /// The numbers of the emitter's particles that may be alive now.
  IndexRange InTheAir(const Emitter& emitter) const;
  bool HasParticles() const;

  const ParticleEffect& _effect;
  std::uint32_t _seed = 0;
  double _startTime = 0;
  /// Only particles born in this span of seconds since the start exist. It is empty before the first play.
  double _bornFrom = kNever;
  double _bornUntil = 0;
};

}  // namespace engine
