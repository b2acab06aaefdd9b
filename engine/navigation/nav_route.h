#pragma once

#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace engine {

/// What is left of a way over the mesh. Its lengths are measured flat, as seen from above.
class NavRoute {
 public:
  NavRoute() = default;
  explicit NavRoute(std::vector<NavPoint> waypoints);

  bool IsEmpty() const { return _waypoints.empty(); }
  float Length() const { return _length; }
  /// Flat and of unit length; zero at the end.
  Vec3 Direction() const;
  /// Uses up that much of the way, and says where that leads. The route must not be empty.
  NavPoint Advance(float distance);

 private:
  /// The end comes first, and the present place last.
  std::vector<NavPoint> _waypoints;
  float _length = 0;
};

}  // namespace engine
