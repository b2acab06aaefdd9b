#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/navigation/nav_mesh.h"

class dtNavMesh;

namespace engine {

/// Detour's mesh, with what is known of its heights. No polygon spans two levels of flat ground, or a level
/// and a slope: its area number is 1 more than the index of its level, or beyond them all for a slope.
struct BakedGround {
  std::shared_ptr<dtNavMesh> mesh;
  /// The heights of flat ground, rising.
  std::vector<float> levels;
};

/// Finds all the ground on which an agent fits, whether it can be reached or not. Its polygons have no flags.
BakedGround BakeGround(std::span<const Vec3> triangles, const NavMeshSettings& settings);

}  // namespace engine
