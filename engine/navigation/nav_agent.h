#pragma once

#include <optional>

#include "engine/navigation/nav_route.h"
#include "engine/scene/component.h"

namespace engine {

/// Walks its object over the navigation mesh. When the object is put somewhere else, the agent steps onto
/// the mesh there and goes on to its destination. Switching it off forgets the destination and the stop.
class NavAgent : public Component {
 public:
  /// Units per second, and per second squared.
  float speed = 3.5f;
  float acceleration = 40;
  /// Degrees per second at which it turns to face its way; 0 leaves the rotation alone.
  float angularSpeed = 540;
  /// It has arrived once less than this is left of its way, or nothing.
  float stoppingDistance = 0;

  /// Cheap enough for every frame. A point off the mesh stands for the nearest one on it.
  void SetDestination(Vec3 destination) { _destination = destination; }
  void ResetPath();

  /// A stopped agent stands still and keeps its path.
  bool IsStopped() const { return _isStopped; }
  void SetStopped(bool isStopped);

  /// Pushes the object along the mesh at once, stopped or not. It stays on its side of any wall.
  void Shove(Vec3 displacement);

  /// False when it is switched off, or far from any mesh.
  bool IsOnMesh();
  /// True from a new destination until the agents next move, in this frame or the next.
  bool IsPathPending() const { return _destination && !IsRouteCurrent(); }
  /// False again on arrival.
  bool HasPath() const { return !_route.IsEmpty(); }
  /// Along the way. Infinite while the path is pending; 0 without a destination, so also on arrival.
  float RemainingDistance() const;
  /// Exactly zero when it is not walking.
  Vec3 Velocity() const { return _velocity; }

 private:
  class Walkers;

  void OnEnable() override;
  void OnDisable() override;

  void Advance(float dt);
  bool IsRouteCurrent() const;
  void Plan();
  void SeekShortcut(float dt);
  void Walk(float dt);
  void StandAt(NavPoint place);

  std::optional<NavPoint> _place;
  int _meshVersion = 0;
  std::optional<Vec3> _destination;
  /// The destination as it was when the route was planned.
  Vec3 _plannedFor{0};
  NavPoint _goal;
  NavRoute _route;
  float _routeAge = 0;
  Vec3 _velocity{0};
  bool _isStopped = false;
};

}  // namespace engine
