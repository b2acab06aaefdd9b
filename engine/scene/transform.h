#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A place, a facing and a size. Scale acts along the pose's own axes, so nothing ever shears.
struct Pose {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};

  Vec3 TransformPoint(Vec3 local) const { return position + rotation * (scale * local); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  /// `child`, which is relative to this pose, in the space that this pose is in.
  Pose operator*(const Pose& child) const {
    return {TransformPoint(child.position), rotation * child.rotation, scale * child.scale};
  }
  Mat4 Matrix() const { return ComposeMatrix(position, rotation, scale); }
};

/// A pose relative to a parent. The pose in the world is worked out when it is asked for, and kept.
class Transform {
 public:
  const Pose& LocalPose() const { return _local; }
  Vec3 LocalPosition() const { return _local.position; }
  Quat LocalRotation() const { return _local.rotation; }
  Vec3 LocalEuler() const { return ToEuler(_local.rotation); }
  Vec3 LocalScale() const { return _local.scale; }
  void SetLocalPose(const Pose& pose);
  void SetLocalPosition(Vec3 position) { SetLocalPose({position, _local.rotation, _local.scale}); }
  void SetLocalRotation(Quat rotation) { SetLocalPose({_local.position, rotation, _local.scale}); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale) { SetLocalPose({_local.position, _local.rotation, scale}); }

  const Pose& WorldPose() const {
    if (_isStale) Refresh();
    return _world;
  }
  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetWorldPose(const Pose& pose);
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
  void LookAt(Vec3 point) { SetForward(point - Position()); }

  /// Differs from the last reading whenever the pose in the world may have changed since.
  std::uint32_t PoseVersion() const {
    if (_isStale) Refresh();
    return _version;
  }

 protected:
  ~Transform() = default;
  void Invalidate();

 private:
  virtual const Transform* ParentTransform() const = 0;
  virtual void InvalidateChildren() = 0;
  void Refresh() const;

  Pose _local;
  mutable Pose _world;
  mutable std::uint32_t _version = 0;
  // The descendants of a stale transform are all stale.
  mutable bool _isStale = true;
};

}  // namespace engine
