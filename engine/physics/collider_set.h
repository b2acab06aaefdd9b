#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/placed_shape.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Live colliders with their shapes, in the order in which they were switched on. A few hundred boxes are
/// searched faster in a row than a tree of them is kept up to date.
class ColliderSet {
 public:
  struct Member {
    Bounds bounds;
    Collider* collider;
    SceneObject* object;
    std::uint32_t poseVersion = 0;
    Vec3 scale{0};
    /// Made when it is first needed, since what is switched on is often put in its place afterwards.
    std::optional<PlacedShape> shape;
    /// Where a hitbox's object was at the last step.
    std::optional<Pose> lastPose;

    /// Puts the shape where it would be if the object had that pose.
    void Place(const Pose& pose);
  };

  void Add(Collider& collider);
  void Remove(const Collider& collider);
  void Reshape(const Collider& collider);

  /// The members, each where its object is now.
  std::span<Member> CatchUp();
  /// The members as of the last catching up, which is made good first if any has been added or reshaped.
  std::span<Member> Members() { return _lacksShapes ? CatchUp() : _members; }

 private:
  std::vector<Member> _members;
  bool _lacksShapes = false;
};

}  // namespace engine
