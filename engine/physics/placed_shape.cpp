/*
 * Answers overlap, penetration and ray queries between shapes by handing them to Bullet. A factory
 * builds a shape at the origin, Place stores a transform in its Parts, and each later query reads
 * that transform. Pair queries cut the other shape into convex pieces, either the whole of it or
 * the triangles of a surface near this shape, and test this shape against one piece after another.
 * Results are turned back into the engine's own vectors before they leave.
 */
#include "engine/physics/placed_shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

/// Below this distance between two cores, the direction between them is mostly rounding.
constexpr float kLeastCoreDistance = 1e-3f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// Bullet sees a convex shape as a core with a margin around it. Only round shapes have a margin here.
struct Convex {
  const btConvexShape* shape;
  const btTransform& transform;
};

// Works in two ways. While the cores are apart, the depth is how far the margins overlap: two
// spheres of radius 1 with centres 1.5 apart give 1 + 1 - 1.5 = 0.5. Once the cores meet or nearly
// meet, the slower penetration solver finds the way out.
std::optional<Penetration> Penetrate(Convex a, Convex b) {
  btGjkEpaSolver2::sResults result;
  const btVector3 guess = b.transform.getOrigin() - a.transform.getOrigin();
  if (btGjkEpaSolver2::Distance(a.shape, a.transform, b.shape, b.transform, guess, result) &&
      result.distance > kLeastCoreDistance) {
    const float depth = a.shape->getMargin() + b.shape->getMargin() - result.distance;
    if (depth <= 0) return std::nullopt;
    const Vec3 normal = Normalized(FromBullet(result.witnesses[0] - result.witnesses[1]));
    // The witness lies on the core of b, so the margin of b carries the point out to its surface.
    return Penetration{FromBullet(result.witnesses[1]) + normal * b.shape->getMargin(), normal, depth};
  }
  // This solver counts the margins in by itself, so they are not added again below.
  if (!btGjkEpaSolver2::Penetration(a.shape, a.transform, b.shape, b.transform, guess, result)) {
    return std::nullopt;
  }
  const Vec3 wayOut = FromBullet(result.witnesses[1] - result.witnesses[0]);
  return Penetration{FromBullet(result.witnesses[1]), Normalized(wayOut), Length(wayOut)};
}

// If the cores are not apart, the shapes touch whatever their margins. A gap of exactly both
// margins counts as touching, though Penetrate reports nothing at depth 0.
bool Touch(Convex a, Convex b) {
  btGjkEpaSolver2::sResults result;
  const btVector3 guess = b.transform.getOrigin() - a.transform.getOrigin();
  const bool areCoresApart =
      btGjkEpaSolver2::Distance(a.shape, a.transform, b.shape, b.transform, guess, result);
  return !areCoresApart || result.distance <= a.shape->getMargin() + b.shape->getMargin();
}

template <class Visit>
class TriangleVisitor : public btTriangleCallback {
 public:
  TriangleVisitor(const btTransform& transform, Visit& visit) : _transform(transform), _visit(visit) {}

  void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Bullet gives a new triangle a default margin, which would make the surface thicker than it
    // is.
    triangle.setMargin(0);
    // The piece points at a local triangle, so the visitor must use it at once and not keep it.
    _visit(Convex{&triangle, _transform});
  }

 private:
  const btTransform& _transform;
  Visit& _visit;
};

}  // namespace

struct PlacedShape::Parts {
  template <class Shape, class... Args>
  static std::unique_ptr<Parts> Of(Args... args) {
    auto parts = std::make_unique<Parts>();
    parts->shape = std::make_unique<Shape>(args...);
    return parts;
  }

  // The cast is unchecked: calling this on a surface is undefined behaviour. The result refers to
  // these Parts and must not outlive them.
  Convex AsConvex() const { return {static_cast<const btConvexShape*>(shape.get()), transform}; }

  /// Visits the whole of a convex shape, or those triangles of a surface that are near the other shape.
  template <class Visit>
  void ForEachPieceNear(const Parts& other, Visit visit) const {
    if (shape->isConvex()) return visit(AsConvex());
    btVector3 min, max;
    // Triangles are stored in the surface's own space, so the other shape's box is worked out in
    // that space too.
    other.shape->getAabb(transform.inverseTimes(other.transform), min, max);
    TriangleVisitor visitor(transform, visit);
    static_cast<const btConcaveShape&>(*shape).processAllTriangles(&visitor, min, max);
  }

  // The mesh shape merely points at these triangles. Declared before it, they are destroyed after
  // it. Hull also relies on this order of members.
  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btCollisionShape> shape;
  btTransform transform = btTransform::getIdentity();
};

PlacedShape::PlacedShape(std::unique_ptr<Parts> parts) : _parts(std::move(parts)) {}
// The special members are defined here, where Parts is complete, because unique_ptr must be able
// to delete it. A moved-from shape has no Parts and must be assigned anew before use.
PlacedShape::PlacedShape(PlacedShape&&) noexcept = default;
PlacedShape& PlacedShape::operator=(PlacedShape&&) noexcept = default;
PlacedShape::~PlacedShape() = default;

PlacedShape PlacedShape::Box(Vec3 size) {
  // Bullet takes half extents: a size of 2 by 4 by 6 becomes 1 by 2 by 3.
  auto parts = Parts::Of<btBoxShape>(ToBullet(size / 2.0f));
  parts->shape->setMargin(0);
  return PlacedShape(std::move(parts));
}

PlacedShape PlacedShape::Sphere(float radius) { return PlacedShape(Parts::Of<btSphereShape>(radius)); }

PlacedShape PlacedShape::Capsule(float radius, float height) {
  // Bullet's height is the distance between the centres of the two caps: radius 0.5 and height 2
  // give 1. Where the height is less than two radii, 0 leaves a sphere.
  return PlacedShape(Parts::Of<btCapsuleShape>(radius, std::max(height - 2 * radius, 0.0f)));
}

PlacedShape PlacedShape::Hull(std::span<const Vec3> points) {
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(0);
  for (auto point = points.begin(); point != points.end(); ++point) {
    // Of equal points just the first is added. Passing false puts off the bounds, which are then
    // computed once after the loop.
    if (std::find(points.begin(), point, *point) == point) hull->addPoint(ToBullet(*point), false);
  }
  hull->recalcLocalAabb();
  return PlacedShape(std::make_unique<Parts>(nullptr, std::move(hull)));
}

PlacedShape PlacedShape::Surface(std::span<const Vec3> triangles) {
  auto mesh = std::make_unique<btTriangleMesh>();
  // Three points make a triangle, and one or two left over are ignored.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    mesh->addTriangle(ToBullet(triangles[i]), ToBullet(triangles[i + 1]), ToBullet(triangles[i + 2]));
  }
  // The shape builds its tree here, so the mesh must be filled before. Moving the owning pointer
  // afterwards leaves the mesh at the address the shape holds.
  auto parts = Parts::Of<btBvhTriangleMeshShape>(mesh.get(), true);
  parts->triangles = std::move(mesh);
  return PlacedShape(std::move(parts));
}

void PlacedShape::Place(Vec3 position, Quat rotation) {
  _parts->transform =
      btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

Bounds PlacedShape::WorldBounds() const {
  btVector3 min, max;
  _parts->shape->getAabb(_parts->transform, min, max);
  return {FromBullet(min), FromBullet(max)};
}

bool PlacedShape::Touches(const PlacedShape& other) const {
  bool touches = false;
  other._parts->ForEachPieceNear(
      *_parts, [&](Convex piece) { touches = touches || Touch(_parts->AsConvex(), piece); });
  return touches;
}

std::optional<Penetration> PlacedShape::DeepestPenetration(const PlacedShape& other) const {
  std::optional<Penetration> deepest;
  other._parts->ForEachPieceNear(*_parts, [&](Convex piece) {
    const std::optional<Penetration> found = Penetrate(_parts->AsConvex(), piece);
    // Depths are not added up: pieces at 0.1, 0.3 and 0.2 give the one at 0.3, and the first
    // visited wins a tie.
    if (found && (!deepest || found->depth > deepest->depth)) deepest = found;
  });
  return deepest;
}

std::optional<SurfaceHit> PlacedShape::CastRay(Vec3 from, Vec3 to) const {
  const btTransform start(btQuaternion::getIdentity(), ToBullet(from));
  const btTransform end(btQuaternion::getIdentity(), ToBullet(to));
  btCollisionWorld::ClosestRayResultCallback result(start.getOrigin(), end.getOrigin());
  btCollisionObject object;
  btCollisionWorld::rayTestSingle(start, end, &object, _parts->shape.get(), _parts->transform, result);
  if (!result.hasHit()) return std::nullopt;
  return SurfaceHit{Normalized(FromBullet(result.m_hitNormalWorld)), result.m_closestHitFraction};
}

}  // namespace engine
