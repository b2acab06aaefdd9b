/*
 * Shows bursts of particles without storing any particle: a burst is just an age and a number,
 * from which Paint derives every position anew. OnUpdate ages the bursts, reports first arrivals
 * and removes finished bursts, so the signal does not depend on drawing.
 */
#include "engine/ui/ui_particles.h"

#include "engine/core/clock.h"

namespace engine {
namespace {

/// The last particle takes this much longer than the first.
constexpr float kStragglerShare = 0.5f;
/// The part of a flight that goes into scattering.
constexpr float kScatterShare = 0.4f;
constexpr float kGoldenAngle = 2.39996f;

/// Spreads the particles evenly over the unit disc, turned anew for every burst.
Vec2 ScatterOf(int index, int count, int burst) {
  // The square root keeps the density even from middle to rim: of 12 particles the first lies at
  // radius 0.20 and the last at 0.98.
  const float angle = index * kGoldenAngle + burst;
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt((index + 0.5f) / count);
}

}  // namespace

void UiParticles::Play() {
  if (IsLive()) _bursts.push_back({.number = _played++});
}

void UiParticles::OnUpdate() {
  int arrivals = 0;
  for (Burst& burst : _bursts) {
    const bool wasFlying = burst.age < flightSeconds;
    burst.age += std::min(Time::RealDelta(), Time::kLongestFrame);
    // Counts a burst only in the frame in which its age crosses the flight time, so it is reported
    // once.
    arrivals += wasFlying && burst.age >= flightSeconds;
  }
  std::erase_if(_bursts,
                [&](const Burst& burst) { return burst.age > flightSeconds * (1 + kStragglerShare); });
  // Emitted after the loop and the removal, because a listener may call Play and so change the
  // list of bursts.
  for (; arrivals > 0; --arrivals) onFirstParticleArrived.Emit();
}

void UiParticles::Paint(Painter& painter, const Rect& rect) {
  if (!IsPlaying()) return;
  const Vec2 goal =
      target ? painter.Frame().ToLocal(RectTransform::FrameOf(target.Get()).ScreenBounds().Center())
             : rect.Center();
  for (const Burst& burst : _bursts) {
    for (int i = 0; i < count; ++i) {
      // Later particles fly longer: of 12 at 0.8 seconds, the last takes 1.17, just within the 1.2
      // after which OnUpdate removes the burst.
      const float progress = burst.age / (flightSeconds * (1 + kStragglerShare * i / count));
      if (progress >= 1) continue;
      const float out = 1 - std::pow(1 - Clamp01(progress / kScatterShare), 3.0f);
      // Stays 0 until scattering is complete, then speeds up towards the goal.
      const float home = std::pow(Clamp01((progress - kScatterShare) / (1 - kScatterShare)), 2.0f);
      const Vec2 position =
          Lerp(rect.Center() + ScatterOf(i, count, burst.number) * spread * out, goal, home);
      const float reach = size * 0.5f * Lerp(0.4f, 1.0f, out) * Lerp(1.0f, 0.7f, home);
      painter.DrawSprite(sprite, {position - reach, position + reach}, color, {.keepsAspect = true});
    }
  }
}

}  // namespace engine
