#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Stands for the model itself where a joint's index is expected.
inline constexpr int kNoJoint = -1;

struct Joint {
  std::string name;
  int parent = kNoJoint;
  /// The point that it turns about, in the model's space. At rest no joint is turned.
  Vec3 pivot{0};
};

/// How far one joint is from its rest.
struct JointPose {
  /// Degrees, which unlike a quaternion can hold several whole turns.
  Vec3 turn{0};
  Vec3 move{0};
  Vec3 scale{1};

  void BlendToward(const JointPose& other, float weight);
};

/// A tree of joints, parents first.
struct Skeleton {
  std::vector<Joint> joints;

  /// `kNoJoint` when there is none of that name.
  int Find(std::string_view name) const;
  /// The twin of a joint, or the joint itself when it has none.
  int Opposite(int joint) const;
  /// For each joint in a pose, the matrix from the space at its pivot to the model's space.
  void ToMatrices(std::span<const JointPose> pose, std::vector<Mat4>& matrices) const;
};

/// The name of a joint's twin on the other side: "armL" for "armR" and back. Other names have none.
std::optional<std::string> TwinOf(std::string_view joint);

}  // namespace engine
