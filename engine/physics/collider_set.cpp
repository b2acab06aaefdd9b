/*
 * Keeps a placed shape for each live collider: Add and Reshape leave a member without one, and
 * CatchUp makes it from the object's present pose.
 */
#include "engine/physics/collider_set.h"

namespace engine {

void ColliderSet::Member::Place(const Pose& pose) {
  shape->Place(pose.TransformPoint(collider->Center()), pose.rotation);
  bounds = shape->WorldBounds();
}

void ColliderSet::Add(Collider& collider) {
  _members.push_back({.collider = &collider, .object = &collider.Object()});
  _lacksShapes = true;
}

void ColliderSet::Remove(const Collider& collider) {
  std::erase_if(_members, [&](const Member& member) { return member.collider == &collider; });
}

void ColliderSet::Reshape(const Collider& collider) {
  std::ranges::find(_members, &collider, &Member::collider)->shape.reset();
  _lacksShapes = true;
}

// The span is good only until the next Add or Remove.
std::span<ColliderSet::Member> ColliderSet::CatchUp() {
  for (Member& member : _members) {
    const std::uint32_t version = member.object->PoseVersion();
    if (member.shape && version == member.poseVersion) continue;
    const Pose& pose = member.object->WorldPose();
    // The scale is built into the shape, so a move or turn only places it again, while a new scale
    // needs a new one.
    if (!member.shape || pose.scale != member.scale) member.shape = member.collider->MakeShape(pose.scale);
    member.poseVersion = version;
    member.scale = pose.scale;
    member.Place(pose);
  }
  _lacksShapes = false;
  return _members;
}

}  // namespace engine
