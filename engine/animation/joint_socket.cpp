/*
 * Looks up a joint when enabled, then places the object on it at once and again in every late
 * update.
 */
#include "engine/animation/joint_socket.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/assets/json.h"
#include "engine/scene/scene_object.h"

namespace engine {

void JointSocket::OnEnable() {
  // The search starts at the parent, so an animator on the object itself is not considered.
  const SceneObject* parent = Object().Parent();
  Animator* animator = parent ? parent->FindInParents<Animator>() : nullptr;
  _joint = animator ? animator->GetSkeleton().Find(_jointName) : kNoJoint;
  _animator = _joint == kNoJoint ? nullptr : animator;
  if (!_animator) {
    throw DataError(fmt::format("{} finds no joint \"{}\" above it", Object().name, _jointName));
  }
  Follow();
}

void JointSocket::Follow() {
  if (!_animator) return;
  const Mat4& joint = _animator->JointMatrices()[_joint];
  const Pose inRig{Vec3(joint * Vec4(offset, 1)), LookRotation(Vec3(joint[2]), Vec3(joint[1])) * rotation};
  const Pose inWorld = _animator->Object().WorldPose() * inRig;
  // Keeps the object's own scale, so that of the joint does not resize it.
  Object().SetWorldPose({inWorld.position, inWorld.rotation, Object().WorldPose().scale});
}

}  // namespace engine
