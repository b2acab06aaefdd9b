/*
 * Moves an object to a random offset each frame, then puts it back. Offsets start from one stored
 * base, so they do not add up.
 */
#include "game/world/effects/shake_camera.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace game {

Routine ShakeCamera::StartShake(float duration, float magnitude, Callback<> start, Callback<> end) {
  const CancellationToken token = cts.Renew();
  const Vec3 base = Object().LocalPosition();
  start();
  // A duration of 0 calls start and end with no jolt between them.
  for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
    Object().SetLocalPosition(base + Random::InsideUnitSphere() * magnitude);
    co_await NextFrame(token);
  }
  Object().SetLocalPosition(base);
  end();
}

}  // namespace game
