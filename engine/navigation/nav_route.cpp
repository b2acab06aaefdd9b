/*
 * Keeps the rest of a way as a stack of waypoints, used up from its back. The length is summed
 * once on construction and then reduced with each advance, so that asking for it costs nothing.
 */
#include "engine/navigation/nav_route.h"

namespace engine {
namespace {

float FlatDistance(const NavPoint& a, const NavPoint& b) { return Length(Flat(b.position - a.position)); }

}  // namespace

NavRoute::NavRoute(std::vector<NavPoint> waypoints) : _waypoints(std::move(waypoints)) {
  std::ranges::reverse(_waypoints);
  for (std::size_t i = 1; i < _waypoints.size(); ++i)
    _length += FlatDistance(_waypoints[i - 1], _waypoints[i]);
}

Vec3 NavRoute::Direction() const {
  for (auto next = _waypoints.rbegin(); next != _waypoints.rend(); ++next) {
    const Vec3 way = Flat(next->position - _waypoints.back().position);
    // Waypoints within 0.01 are passed over, since their direction would be mostly rounding; the
    // first of these is the present place itself.
    if (LengthSquared(way) > 1e-4f) return Normalized(way);
  }
  return Vec3(0);
}

NavPoint NavRoute::Advance(float distance) {
  _length = std::max(_length - distance, 0.0f);
  while (_waypoints.size() > 1) {
    NavPoint& here = _waypoints.back();
    const NavPoint& next = _waypoints[_waypoints.size() - 2];
    const float leg = FlatDistance(here, next);
    // With legs of 1 and 2, advancing 1.5 drops the first waypoint and goes a quarter along the
    // second leg. A length used up ends the route even if rounding leaves a scrap of leg.
    if (leg > distance && _length > 0) {
      here.position = Lerp(here.position, next.position, distance / leg);
      return here;
    }
    distance -= leg;
    _waypoints.pop_back();
  }
  _length = 0;
  return _waypoints.back();
}

}  // namespace engine
