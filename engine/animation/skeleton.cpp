/*
 * Looks up joints and their twins by name, and turns poses, which are offsets from rest in the
 * order of the joints, into matrices in the model's space.
 */
#include "engine/animation/skeleton.h"

namespace engine {

void JointPose::BlendToward(const JointPose& other, float weight) {
  turn = Lerp(turn, other.turn, weight);
  move = Lerp(move, other.move, weight);
  scale = Lerp(scale, other.scale, weight);
}

int Skeleton::Find(std::string_view name) const {
  const auto found = std::ranges::find(joints, name, &Joint::name);
  return found == joints.end() ? kNoJoint : static_cast<int>(found - joints.begin());
}

int Skeleton::Opposite(int joint) const {
  const std::optional<std::string> name = joint == kNoJoint ? std::nullopt : TwinOf(joints[joint].name);
  const int twin = name ? Find(*name) : kNoJoint;
  return twin == kNoJoint ? joint : twin;
}

void Skeleton::ToMatrices(std::span<const JointPose> pose, std::vector<Mat4>& matrices) const {
  matrices.resize(pose.size());
  for (std::size_t i = 0; i < pose.size(); ++i) {
    const Joint& joint = joints[i];
    const bool isRoot = joint.parent == kNoJoint;
    // Pivots are in the model's space, so a joint at height 5 under a parent at height 3 is placed
    // 2 above it.
    const Vec3 offset = isRoot ? joint.pivot : joint.pivot - joints[joint.parent].pivot;
    const Quat rotation = pose[i].turn == Vec3(0) ? kNoRotation : FromEuler(pose[i].turn);
    const Mat4 local = ComposeMatrix(offset + pose[i].move, rotation, pose[i].scale);
    // Relies on parents standing before their children, as the parent's matrix must be finished
    // here.
    matrices[i] = isRoot ? local : matrices[joint.parent] * local;
  }
}

std::optional<std::string> TwinOf(std::string_view joint) {
  if (!joint.ends_with('L') && !joint.ends_with('R')) return std::nullopt;
  std::string twin(joint);
  twin.back() = twin.back() == 'L' ? 'R' : 'L';
  return twin;
}

}  // namespace engine
