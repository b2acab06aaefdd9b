/*
 * Turns objects towards or away from a target on the horizontal plane, at once or by a limited
 * step per frame.
 */
#include "game/world/facing.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace game {
namespace {

void FaceAlong(SceneObject& object, Vec3 direction) {
  // A direction this short, about 0.03 units, gives no usable heading, so the object keeps its
  // own.
  if (LengthSquared(Flat(direction)) > 0.001f) object.SetForward(Flat(direction));
}

}  // namespace

void TransformExtensions::LookAtFlat(SceneObject& self, const SceneObject* target) {
  if (target) FaceAlong(self, target->Position() - self.Position());
}

void TransformExtensions::LookAtFlat2(SceneObject& self, const SceneObject* target) {
  if (target) FaceAlong(self, self.Position() - target->Position());
}

void TransformExtensions::LookAtSmoothFlat(SceneObject& from, const SceneObject& to, float rotateSpeed) {
  const Vec3 direction = Flat(to.Position() - from.Position());
  if (LengthSquared(direction) < 0.01f) return;
  // At 180 degrees a second, a frame of 0.02 seconds turns at most 3.6 degrees.
  from.SetRotation(RotateTowards(from.Rotation(), LookRotation(direction), rotateSpeed * Time::Delta()));
}

}  // namespace game
