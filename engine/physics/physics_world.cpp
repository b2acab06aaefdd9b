/*
 * Runs the physics step: solids, bodies and triggers catch up with their objects, touching pairs
 * of trigger and body are gathered in _present, and contacts is updated from that list. Hitboxes
 * are also tested at poses between the last step and this one, so the same pair can be listed more
 * than once.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/frame_phases.h"
#include "engine/core/systems.h"

namespace engine {
namespace {

/// How far any point of a hitbox moves between two tests: well under a character's width.
constexpr float kSweepStride = 0.3f;
/// A hitbox that has gone farther than this in one step was teleported, and hits nothing on the way.
constexpr float kLongestSweep = 25;

}  // namespace

PhysicsWorld::PhysicsWorld() {
  Use<FramePhases>().Add(Phase::Physics, [this] { Step(); });
}

ColliderSet& PhysicsWorld::SetOf(const Collider& collider) {
  if (collider.IsTrigger()) return triggers;
  return collider.Role() == ColliderRole::Body ? bodies : solids;
}

void PhysicsWorld::SetLayersCollide(int layer, int otherLayer, bool collide) {
  // Both directions are written, which keeps the table symmetric. A set bit marks a layer that is
  // ignored.
  for (const auto& [row, column] : {std::pair(layer, otherLayer), std::pair(otherLayer, layer)}) {
    std::uint32_t& ignored = _ignoredLayers.at(row);
    ignored = collide ? ignored & ~(1u << column) : ignored | 1u << column;
  }
}

bool PhysicsWorld::Meets(const SceneObject& body, const SceneObject& other) const {
  return LayersCollide(body.Layer(), other.Layer()) && !other.IsWithin(body);
}

void PhysicsWorld::Step() {
  solids.CatchUp();
  const std::span<const ColliderSet::Member> candidates = bodies.CatchUp();
  _present.clear();
  for (ColliderSet::Member& trigger : triggers.CatchUp()) {
    if (trigger.collider->Role() == ColliderRole::Hitbox) CollectAlongSweep(trigger, candidates);
    Collect(trigger, candidates);
  }
  contacts.Update(_present);
}

void PhysicsWorld::Collect(const ColliderSet::Member& trigger,
                           std::span<const ColliderSet::Member> candidates) {
  for (const ColliderSet::Member& body : candidates) {
    if (!Overlap(trigger.bounds, body.bounds) || !Meets(*body.object, *trigger.object)) continue;
    if (body.shape->Touches(*trigger.shape)) _present.emplace_back(*trigger.collider, *body.collider);
  }
}

void PhysicsWorld::CollectAlongSweep(ColliderSet::Member& hitbox,
                                     std::span<const ColliderSet::Member> candidates) {
  const Pose to = hitbox.object->WorldPose();
  const Pose from = hitbox.lastPose.value_or(to);
  // Stored before the early return, so that the step after a teleport sweeps from the new place.
  hitbox.lastPose = to;
  const float travel = Distance(from.position, to.position);
  if (travel > kLongestSweep) return;

  const float reach = Distance(hitbox.bounds.Center(), to.position) + Length(hitbox.bounds.Size()) / 2;
  // A turn moves a point by at most the angle times its distance from the object's origin, which
  // reach bounds. A travel of 1 and a quarter turn at reach 1 make 2.57, so 9 strides.
  const float swing = glm::radians(AngleBetween(from.rotation, to.rotation)) * reach;
  const int strides = static_cast<int>(std::ceil((travel + swing) / kSweepStride));
  // Both ends are left out: the last step tested the start, and Step tests the end.
  for (int stride = 1; stride < strides; ++stride) {
    const float t = static_cast<float>(stride) / strides;
    hitbox.Place({Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t), to.scale});
    Collect(hitbox, candidates);
  }
  // Step's own Collect and later queries need the present pose, and CatchUp would not restore it
  // while the pose version is unchanged.
  hitbox.Place(to);
}

}  // namespace engine
