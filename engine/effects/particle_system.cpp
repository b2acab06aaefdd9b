/*
 * Plays an effect without storing any particles. Play, Stop and Clear only move a start time and
 * the two ends of a span of birth times. From that span and the age, InTheAir works out which
 * particle numbers may be alive, and Submit asks ParticleAt for each and draws it as a quad. A
 * change to how births are counted thus affects drawing and the liveness queries alike.
 */
#include "engine/effects/particle_system.h"

#include "engine/core/clock.h"
#include "engine/effects/particle.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Makes the moment itself count as part of "before now", so that a burst shows in the frame of its play.
constexpr double kInstant = 1e-6;
// How far a particle is moved toward the eye, as a share of its half height.
constexpr float kRoundness = 0.7f;

/// When the last particle of an emitter is born, if nothing stops it.
double EmissionEnd(const Emitter& emitter) {
  // A burst that lasts until the system stops counts as emitting for all that time.
  if (std::isinf(emitter.life.max)) return emitter.life.max;
  return emitter.delay + (emitter.rate > 0 ? emitter.duration : 0);
}

Quad QuadOf(const Particle& particle, const Emitter& emitter, const Pose& pose, const View& view,
            Color tint) {
  const bool isFlat = emitter.facing == ParticleFacing::Flat;
  const Vec3 right = isFlat ? pose.rotation * kRight : view.right;
  const Vec3 up = isFlat ? pose.rotation * kForward : view.up;
  float roll = glm::radians(particle.roll);
  if (emitter.facing == ParticleFacing::Motion) {
    const Vec3 motion = pose.rotation * particle.direction;
    // The angle from `up` toward `right`, so that the quad's upright axis below ends up along the
    // motion as seen on screen.
    roll = std::atan2(Dot(motion, right), Dot(motion, up));
  }
  const float sine = std::sin(roll), cosine = std::cos(roll);
  // Only the x scale counts, so an unevenly scaled object does not stretch its particles.
  const Vec2 reach = particle.size * (pose.scale.x / 2);
  Vec3 center = pose.TransformPoint(particle.position);
  // It stands for something round, so it is drawn at its near side, where less cuts through it.
  if (!isFlat) center += Normalized(view.position - center) * reach.y * kRoundness;
  return MakeQuad(center, (right * cosine - up * sine) * reach.x, (up * cosine + right * sine) * reach.y,
                  particle.color * tint, SpriteUv(emitter.sprite));
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view effectName)
    : _effect(Use<ParticleLibrary>().Get(effectName)) {}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  // Leaves out the systems below, which start by their own OnEnable and their own `playsOnEnable`.
  if (playsOnEnable) Play(Children::Exclude);
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  Stop(StopMode::Clear, Children::Exclude);
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Reached(Children children) {
  if (children == Children::Exclude) return {this};
  return Object().FindAllInChildren<ParticleSystem>();
}

void ParticleSystem::Play(Children children) {
  for (const Ref<ParticleSystem>& system : Reached(children)) {
    // A new seed and start time replace the old ones, so particles still in the air from an
    // earlier play vanish at once.
    system->_seed = Use<ParticleLibrary>().NextSeed();
    system->_startTime = Time::Now();
    system->_bornFrom = 0;
    system->_bornUntil = kNever;
  }
}

void ParticleSystem::Stop(StopMode mode, Children children) {
  for (const Ref<ParticleSystem>& system : Reached(children)) {
    // The minimum keeps an earlier stop: stopping again later must not let the particles of the
    // time between appear.
    system->_bornUntil = std::min(system->_bornUntil, system->Age());
  }
  // Clearing after the stop puts the start of the span at or past its end, so the span is empty
  // and LocalBounds knows it.
  if (mode == StopMode::Clear) Clear(children);
}

void ParticleSystem::Clear(Children children) {
  for (const Ref<ParticleSystem>& system : Reached(children)) {
    // Only the lower end moves, so a system that is emitting still bears particles from now on. A
    // burst that has already happened does not come back.
    system->_bornFrom = std::max(system->_bornFrom, system->Age());
  }
}

double ParticleSystem::Age() const { return Time::Now() - _startTime + kInstant; }

bool ParticleSystem::IsEmitting() const {
  return _bornUntil == kNever && std::ranges::any_of(_effect.emitters, [&](const Emitter& emitter) {
           // For a burst alone the end is its delay, so this holds only while the burst is still
           // to come; after that IsAlive relies on HasParticles.
           return Age() < EmissionEnd(emitter);
         });
}

ParticleSystem::IndexRange ParticleSystem::InTheAir(const Emitter& emitter) const {
  const bool isStopped = _bornUntil != kNever;
  if (_bornFrom >= _bornUntil || (isStopped && std::isinf(emitter.life.max))) return {};
  const double age = Age();
  // Births follow the order of the numbers, so one range is enough. With rate 10, no burst or
  // delay, a longest life of 2 and an age of 5, it is 30 to 49. Particles with shorter lives may
  // already be dead within it, and ParticleAt drops those.
  return {emitter.CountBefore(std::max(_bornFrom, age - emitter.life.max)),
          emitter.CountBefore(std::min(_bornUntil, age))};
}

bool ParticleSystem::HasParticles() const {
  return std::ranges::any_of(_effect.emitters, [&](const Emitter& emitter) {
    const IndexRange range = InTheAir(emitter);
    return range.first < range.end;
  });
}

bool ParticleSystem::IsAlive(Children children) const {
  if (children == Children::Exclude) return IsEmitting() || HasParticles();
  return std::ranges::any_of(Object().FindAllInChildren<ParticleSystem>(),
                             [](const auto& system) { return system->IsAlive(Children::Exclude); });
}

// The bounds cover the whole effect and do not shrink as particles fade; only an empty span of
// births gives them up.
Bounds ParticleSystem::LocalBounds() const { return _bornFrom < _bornUntil ? _effect.bounds : Bounds(); }

void ParticleSystem::Submit(DrawList& list, Detail) {
  const Material& material = Use<ParticleLibrary>().SpriteMaterial();
  const Pose& pose = Object().WorldPose();
  const double age = Age();
  // Gives each emitter its own seed with no overlap between plays: with two emitters, play 3 uses
  // 7 and 8, and play 4 uses 9 and 10.
  std::uint32_t seed = _seed * _effect.emitters.size();
  for (const Emitter& emitter : _effect.emitters) {
    ++seed;
    const IndexRange range = InTheAir(emitter);
    for (std::int64_t index = range.first; index < range.end; ++index) {
      const std::optional<Particle> particle = ParticleAt(emitter, seed, index, age - emitter.BirthOf(index));
      if (particle) list.AddQuad(QuadOf(*particle, emitter, pose, list.GetView(), tint), material);
    }
  }
}

}  // namespace engine
