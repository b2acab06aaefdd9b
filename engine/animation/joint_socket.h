#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Animator;

/// Makes its object follow a joint of the nearest `Animator` above it, whether or not anything is drawn.
/// It makes the animator pose its skeleton in every frame, so disable it while nothing needs it.
class JointSocket : public Component {
 public:
  /// The object's place and facing, measured from the joint's pivot at rest.
  Vec3 offset;
  Quat rotation;

  explicit JointSocket(std::string joint, Vec3 offset = Vec3(0), Quat rotation = kNoRotation)
      : offset(offset), rotation(rotation), _jointName(std::move(joint)) {}

 protected:
  void OnEnable() override;

 private:
  void OnLateUpdate() override { Follow(); }
  void Follow();

  std::string _jointName;
  Ref<Animator> _animator;
  int _joint = 0;
};

}  // namespace engine
