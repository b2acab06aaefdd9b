/*
 * Drives small scale and turn animations with tweens that run in real time. Popping and bouncing
 * share one spring, which differs only in its starting scale.
 */
#include "content/screens/motions.h"

#include "engine/async/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_particles.h"
#include "framework/ui/ui_element.h"

namespace content {
namespace {

constexpr float kPopScale = 0.7f;
constexpr float kBounceScale = 1.35f;
constexpr float kSpringSeconds = 0.25f;
// A turn of 360 degrees in 24 seconds is 15 degrees a second.
constexpr float kSecondsPerTurn = 24;

void SpringFrom(SceneObject& object, float scale) {
  // Otherwise an unfinished spring would go on writing the same scale.
  Tweens::KillOwnedBy(&object);
  object.SetLocalScale(Vec3(scale));
  Tweens::Scale(object, Vec3(1), kSpringSeconds).SetEase(Ease::OutBack).SetRealTime();
}

}  // namespace

void PopIn::OnEnable() { SpringFrom(Object(), kPopScale); }

void FlyTo(UiParticles& emitter, SceneObject& icon) {
  emitter.target = icon;
  emitter.onFirstParticleArrived.Connect(&icon, [&icon] { SpringFrom(icon, kBounceScale); });
}

void SpinWhileShown(SceneObject& object, UIElement& panel) {
  panel.OnInAnimationsStart.Connect(&object, [&object] {
    Tweens::LocalTurn(object, {0, 0, -360}, kSecondsPerTurn)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever)
        .SetRealTime();
  });
  // The turn loops forever, so it has to be stopped here.
  panel.OnOutAnimationsStart.Connect(&object, [&object] { Tweens::KillOwnedBy(&object); });
}

}  // namespace content
