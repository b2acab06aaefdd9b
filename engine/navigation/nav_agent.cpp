#include "engine/navigation/nav_agent.h"

#include "engine/core/clock.h"
#include "engine/core/frame_phases.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// How far from the mesh an agent, and a destination, may be.
constexpr float kPlacingReach = 10;
constexpr float kDestinationReach = 64;
/// An object that is this far from where its agent left it has been moved; less is a new parent's rounding.
constexpr float kPlaceTolerance = 0.01f;
/// A route is planned again once its destination has moved by this share of what is left of it.
constexpr float kDriftShare = 0.1f;
constexpr float kSecondsBetweenShortcuts = 1;

}  // namespace

/// The agents that are switched on.
class NavAgent::Walkers {
 public:
  Walkers() {
    Use<FramePhases>().Add(Phase::Agents, [this] {
      const float dt = Time::Delta();
      for (NavAgent* agent : all) agent->Advance(dt);
    });
  }

  std::vector<NavAgent*> all;
};

void NavAgent::OnEnable() { Use<Walkers>().all.push_back(this); }

void NavAgent::OnDisable() {
  std::erase(Use<Walkers>().all, this);
  ResetPath();
  _place.reset();
  _isStopped = false;
}

void NavAgent::ResetPath() {
  _destination.reset();
  _route = {};
  _velocity = Vec3(0);
}

void NavAgent::SetStopped(bool isStopped) {
  _isStopped = isStopped;
  if (isStopped) _velocity = Vec3(0);
}

void NavAgent::Shove(Vec3 displacement) {
  if (!IsOnMesh()) return;
  StandAt(Use<NavMesh>().Slide(*_place, displacement));
  _route = {};
}

bool NavAgent::IsOnMesh() {
  if (!IsLive()) return false;
  const NavMesh& mesh = Use<NavMesh>();
  const Vec3 position = Object().Position();
  if (_place && _meshVersion == mesh.Version() && Distance(position, _place->position) < kPlaceTolerance) {
    return true;
  }
  _meshVersion = mesh.Version();
  _route = {};
  _velocity = Vec3(0);
  _place = mesh.Locate(position, kPlacingReach);
  if (_place) StandAt(*_place);
  return _place.has_value();
}

float NavAgent::RemainingDistance() const {
  return IsPathPending() ? std::numeric_limits<float>::infinity() : _route.Length();
}

bool NavAgent::IsRouteCurrent() const {
  return HasPath() && Distance(*_destination, _plannedFor) <= kDriftShare * _route.Length();
}

void NavAgent::Advance(float dt) {
  if (!IsOnMesh()) return;
  if (IsPathPending()) Plan();
  if (!HasPath() || _isStopped || dt <= 0) return;
  SeekShortcut(dt);
  if (_route.Length() >= stoppingDistance) Walk(dt);
  if (_route.Length() < stoppingDistance || _route.Length() == 0) ResetPath();
}

void NavAgent::Plan() {
  const NavMesh& mesh = Use<NavMesh>();
  const std::optional<NavPoint> goal = mesh.Locate(*_destination, kDestinationReach);
  _route = goal ? NavRoute(mesh.FindRoute(*_place, *goal)) : NavRoute();
  if (!HasPath()) return ResetPath();
  _goal = *goal;
  _plannedFor = *_destination;
  _routeAge = 0;
}

/// A route is only straightened as far as its start could see. Taking none but a shorter one, an agent never
/// dithers between two.
void NavAgent::SeekShortcut(float dt) {
  _routeAge += dt;
  if (_routeAge < kSecondsBetweenShortcuts) return;
  _routeAge = 0;
  const bool isStraight = _route.Length() < Length(Flat(_goal.position - _place->position)) + 0.1f;
  if (isStraight) return;
  NavRoute other(Use<NavMesh>().FindRoute(*_place, _goal));
  if (!other.IsEmpty() && other.Length() < _route.Length()) _route = std::move(other);
}

/// It keeps exactly to its route, so it cannot overshoot a corner or circle its goal. A turn costs it speed.
void NavAgent::Walk(float dt) {
  const Vec3 direction = _route.Direction();
  const float keptSpeed = (Length(_velocity) + Dot(_velocity, direction)) / 2;
  const float pace = std::clamp(speed, keptSpeed - acceleration * dt, keptSpeed + acceleration * dt);
  _velocity = direction * pace;
  StandAt(_route.Advance(pace * dt));
  if (angularSpeed <= 0 || direction == Vec3(0)) return;
  const Quat facing = Object().Rotation();
  if (Dot(facing * kForward, direction) > 0.99999f) return;
  Object().SetRotation(RotateTowards(facing, FromYaw(Heading(direction)), angularSpeed * dt));
}

void NavAgent::StandAt(NavPoint place) {
  place.position.y = Use<NavMesh>().GroundHeight(place);
  _place = place;
  Object().SetPosition(place.position);
}

}  // namespace engine
