#include "engine/physics/character_mover.h"

#include "engine/core/systems.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

/// A capsule that has sunk in less than this is left where it is.
constexpr float kSlack = 5e-4f;
/// The pushes that one stride may need, as in a corner at the foot of a ramp.
constexpr int kMostPushes = 8;
/// Only an endless fall comes near this many strides in a move.
constexpr float kMostStrides = 2000;
/// How far beyond an edge its top is felt for.
constexpr float kEdgeProbe = 0.03f;

/// One move of a capsule. It goes in strides too short for its middle to reach a surface, and after each is
/// pushed out of what it has sunk into. So it slides, and no wall is too thin to stop it.
class Walk {
 public:
  Walk(const CharacterMover& mover, PlacedShape capsule, float radius, float height)
      : _mover(mover),
        _capsule(std::move(capsule)),
        _radius(radius),
        _height(height),
        _leastGroundNormalY(std::cos(glm::radians(mover.slopeLimit))) {}

  struct Stance {
    Vec3 feet;
    bool isGrounded;
  };

  Stance Go(Stance stance, Vec3 displacement) {
    const float strides = std::clamp(std::ceil(Length(displacement) / (_radius / 2)), 1.0f, kMostStrides);
    const Vec3 stride = displacement / strides;
    for (int i = 0; i < strides; ++i) {
      const bool keepsToGround = stance.isGrounded && stride.y <= 0;
      stance = Stride(stance, stride);
      if (keepsToGround && !stance.isGrounded) stance = StepDown(stance);
    }
    return stance;
  }

 private:
  struct Obstacle : Penetration {
    const PlacedShape* shape;
  };

  Stance Stride(Stance from, Vec3 stride) {
    Stance to{from.feet + stride, false};
    for (int push = 0; push < kMostPushes; ++push) {
      const std::optional<Obstacle> obstacle = DeepestAt(to.feet);
      if (!obstacle) return to;
      PushOut(to, *obstacle, from, stride);
    }
    // It is wedged. Going on would squeeze it through, unless it was stuck before and is on its way out.
    const std::optional<Obstacle> after = DeepestAt(to.feet);
    const std::optional<Obstacle> before = DeepestAt(from.feet);
    return !after || (before && after->depth < before->depth) ? to : from;
  }

  void PushOut(Stance& stance, const Obstacle& obstacle, Stance from, Vec3 stride) const {
    const Vec3 sideways = Flat(obstacle.normal);
    const bool isCeiling = obstacle.normal.y < -_leastGroundNormalY;
    if (obstacle.normal.y >= _leastGroundNormalY) {
      // Straight up, or it would creep down a slope.
      stance.feet.y += obstacle.depth / obstacle.normal.y;
      stance.isGrounded = true;
    } else if (Dot(stride, sideways) < 0 && IsStep(obstacle, from)) {
      const float edgeDistanceSquared = LengthSquared(Flat(obstacle.point - stance.feet));
      stance.feet.y =
          obstacle.point.y - _radius + std::sqrt(std::max(_radius * _radius - edgeDistanceSquared, 0.0f));
      stance.isGrounded = true;
    } else if (isCeiling && (!stance.isGrounded || Length(sideways) < 0.1f)) {
      stance.feet += obstacle.normal * obstacle.depth;
    } else {
      // Level, or walking into a steep slope would climb it.
      stance.feet += sideways * (obstacle.depth / LengthSquared(sideways));
    }
  }

  /// Whether the obstacle is a low edge with ground on top of it.
  bool IsStep(const Obstacle& obstacle, Stance from) const {
    if (obstacle.normal.y <= 0 || obstacle.depth >= _radius) return false;
    if (obstacle.point.y - from.feet.y > _mover.stepHeight) return false;
    const Vec3 beyond = obstacle.point - Normalized(Flat(obstacle.normal)) * kEdgeProbe;
    const std::optional<SurfaceHit> top =
        obstacle.shape->CastRay(beyond + kUp * _radius, beyond - kUp * _radius);
    return top && top->normal.y >= _leastGroundNormalY;
  }

  /// Follows the ground down a slope or a low step, if it is there.
  Stance StepDown(Stance airborne) {
    const Vec3 drop = kUp * (-_mover.stepHeight / 2);
    Stance lower = Stride(airborne, drop);
    if (!lower.isGrounded) lower = Stride(lower, drop);
    return lower.isGrounded ? lower : airborne;
  }

  std::optional<Obstacle> DeepestAt(Vec3 feet) {
    _capsule.Place(feet + kUp * (_height / 2));
    const Bounds reach = _capsule.WorldBounds();
    std::optional<Obstacle> deepest;
    for (const ColliderSet::Member& solid : _world.solids.Members()) {
      if (!Overlap(reach, solid.bounds) || !_world.Meets(_mover.Object(), *solid.object)) continue;
      const std::optional<Penetration> found = _capsule.DeepestPenetration(*solid.shape);
      if (found && found->depth > (deepest ? deepest->depth : kSlack))
        deepest = Obstacle{*found, &*solid.shape};
    }
    return deepest;
  }

  PhysicsWorld& _world = Use<PhysicsWorld>();
  const CharacterMover& _mover;
  PlacedShape _capsule;
  float _radius;
  float _height;
  float _leastGroundNormalY;
};

}  // namespace

void CharacterMover::Move(Vec3 displacement) {
  const Pose pose = Object().WorldPose();
  const float height = ScaledHeight(pose.scale);
  const Vec3 feet = pose.TransformPoint(Center()) - kUp * (height / 2);
  Walk walk(*this, MakeShape(pose.scale), ScaledRadius(pose.scale), height);
  const Walk::Stance end = walk.Go({feet, _isGrounded}, displacement);
  _isGrounded = end.isGrounded;
  Object().SetPosition(pose.position + (end.feet - feet));
}

}  // namespace engine
