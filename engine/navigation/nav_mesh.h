#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/systems.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace engine {

struct NavMeshSettings {
  /// The layers whose solids are walked on and around.
  LayerMask layers = LayerMask::All();
  /// A point on the ground. Only what can be reached from it is kept.
  Vec3 seed{0};
  float agentRadius = 0.6f;
  float agentHeight = 2;
  /// The highest step.
  float agentClimb = 0.4f;
  /// Degrees.
  float maxSlope = 45;
  /// Halving it makes the bake four times as long.
  float cellSize = 0.3f;
  float cellHeight = 0.1f;
};

/// A place on the mesh.
struct NavPoint {
  Vec3 position{0};
  std::uint32_t polygon = 0;
};

/// The ground that agents walk on: `Use<NavMesh>()`. It is empty until a `NavMeshSurface` bakes it.
class NavMesh {
 public:
  NavMesh();
  ~NavMesh();

  /// From triangles in the world, three corners each. Throws when there is no ground at the seed.
  void Bake(std::span<const Vec3> triangles, const NavMeshSettings& settings);
  void Clear();
  /// Changes with the mesh. A `NavPoint` of another version means nothing.
  int Version() const { return _version; }

  /// The nearest place to stand, at the height of the ground, if there is one within the distance.
  std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) const;

  std::optional<NavPoint> Locate(Vec3 point, float maxDistance) const;
  /// Where a straight move ends that slides along the edges of the mesh.
  NavPoint Slide(NavPoint from, Vec3 displacement) const;
  /// The waypoints from one place to another, both included. Each names the polygon that the way from it
  /// to the next one crosses.
  std::vector<NavPoint> FindRoute(NavPoint from, NavPoint to) const;
  /// The height of the solid ground at a place, which the mesh itself only comes close to.
  float GroundHeight(NavPoint point) const;

 private:
  struct Baked;

  std::unique_ptr<Baked> _baked;
  int _version = 0;
};

/// Bakes the mesh as its scene starts, before any other component is created, from the solids that are
/// switched on at that moment.
class NavMeshSurface : public Component {
 public:
  NavMeshSettings settings;

  int ExecutionOrder() const override { return -10000; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace engine
