/*
 * Converts between local and world poses. The world setters go through the parent's pose and end
 * in SetLocalPose, which marks this transform and its descendants stale; the next reading works
 * the world pose out again.
 */
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// Undoes a scale. An axis that was squashed flat cannot be undone, and is left as it is.
Vec3 Unscaled(Vec3 v, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    if (scale[axis] != 0) v[axis] /= scale[axis];
  }
  return v;
}

}  // namespace

Vec3 Pose::InverseTransformPoint(Vec3 world) const {
  // Undoes TransformPoint in reverse order. With position 1 and scale 2, local 3 becomes 7, and (7
  // - 1) / 2 gives 3 again.
  return Unscaled(Inverse(rotation) * (world - position), scale);
}

void Transform::SetLocalPose(const Pose& pose) {
  _local = pose;
  Invalidate();
}

void Transform::SetWorldPose(const Pose& pose) {
  const Transform* parent = ParentTransform();
  SetPosition(pose.position);
  SetRotation(pose.rotation);
  SetLocalScale(parent ? Unscaled(pose.scale, parent->WorldPose().scale) : pose.scale);
}

void Transform::SetPosition(Vec3 position) {
  const Transform* parent = ParentTransform();
  SetLocalPosition(parent ? parent->WorldPose().InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  const Transform* parent = ParentTransform();
  // Normalizing keeps rounding errors from building up over repeated turns.
  SetLocalRotation(glm::normalize(parent ? Inverse(parent->Rotation()) * rotation : rotation));
}

void Transform::Invalidate() {
  // Everything below is stale already, so repeated moves between two readings walk the subtree
  // once.
  if (_isStale) return;
  _isStale = true;
  InvalidateChildren();
}

void Transform::Refresh() const {
  const Transform* parent = ParentTransform();
  // Asking the parent refreshes stale ancestors first, so no fresh transform is left below a stale
  // one.
  _world = parent ? parent->WorldPose() * _local : _local;
  _isStale = false;
  ++_version;
}

}  // namespace engine
