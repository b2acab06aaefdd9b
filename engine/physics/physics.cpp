/*
 * Answers overlap and ray queries from the collider sets of PhysicsWorld, and hands layer settings
 * on to it. Queries compare bounds first and test the exact shapes only of what is left. An
 * overlap query catches bodies up with their objects, while solids and triggers are taken as of
 * their last catch-up.
 */
#include "engine/physics/physics.h"

#include "engine/core/systems.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

/// Whether the segment that starts at `from` and spans `way` passes through a box.
bool Crosses(Vec3 from, Vec3 way, const Bounds& box) {
  // The part of the segment inside the box, in fractions of its length, narrows axis by axis. If x
  // is inside from 0.4 to 0.6 and z from 0.7 to 0.9, enter ends at 0.7 and leave at 0.6: a miss.
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    // This avoids a division by zero. Raycast's Overlap test has already settled such an axis.
    if (way[axis] == 0) continue;
    const float toMin = (box.min[axis] - from[axis]) / way[axis];
    const float toMax = (box.max[axis] - from[axis]) / way[axis];
    enter = std::max(enter, std::min(toMin, toMax));
    leave = std::min(leave, std::max(toMin, toMax));
  }
  return enter <= leave;
}

}  // namespace

void Physics::SetLayersCollide(int layer, int otherLayer, bool collide) {
  Use<PhysicsWorld>().SetLayersCollide(layer, otherLayer, collide);
}

bool Physics::LayersCollide(int layer, int otherLayer) {
  return Use<PhysicsWorld>().LayersCollide(layer, otherLayer);
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> hits, LayerMask layers,
                           Triggers triggers) {
  PlacedShape sphere = PlacedShape::Sphere(radius);
  sphere.Place(center);
  const Bounds reach = sphere.WorldBounds();
  std::size_t count = 0;
  const auto search = [&](std::span<const ColliderSet::Member> members) {
    for (const ColliderSet::Member& member : members) {
      if (!Overlap(reach, member.bounds) || !layers.Contains(member.object->Layer())) continue;
      // Once hits is full, further matches are dropped, so a count equal to its size may not be
      // the whole answer.
      if (count < hits.size() && sphere.Touches(*member.shape)) hits[count++] = member.collider;
    }
  };
  auto& world = Use<PhysicsWorld>();
  search(world.bodies.CatchUp());
  search(world.solids.Members());
  if (triggers == Triggers::Include) search(world.triggers.Members());
  return static_cast<int>(count);
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
  const Vec3 way = Normalized(direction) * maxDistance;
  const Bounds reach{glm::min(origin, origin + way), glm::max(origin, origin + way)};
  std::optional<RayHit> nearest;
  for (const ColliderSet::Member& solid : Use<PhysicsWorld>().solids.Members()) {
    if (!Overlap(reach, solid.bounds) || !Crosses(origin, way, solid.bounds)) continue;
    if (!layers.Contains(solid.object->Layer())) continue;
    const std::optional<SurfaceHit> hit = solid.shape->CastRay(origin, origin + way);
    if (!hit || (nearest && nearest->distance <= hit->fraction * maxDistance)) continue;
    nearest = RayHit{solid.collider, origin + way * hit->fraction, hit->normal, hit->fraction * maxDistance};
  }
  return nearest;
}

}  // namespace engine
