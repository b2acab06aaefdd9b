#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/collider_set.h"
#include "engine/physics/trigger_contacts.h"

namespace engine {

/// The system behind colliders, movers and `Physics`. At each fixed step it finds who is in which trigger.
class PhysicsWorld {
 public:
  ColliderSet solids;
  ColliderSet bodies;
  ColliderSet triggers;
  TriggerContacts contacts;

  PhysicsWorld();

  ColliderSet& SetOf(const Collider& collider);

  void SetLayersCollide(int layer, int otherLayer, bool collide);
  bool LayersCollide(int layer, int otherLayer) const {
    return !(_ignoredLayers.at(layer) >> otherLayer & 1);
  }
  /// Whether a body takes notice of another object: their layers meet, and it does not carry it.
  bool Meets(const SceneObject& body, const SceneObject& other) const;

 private:
  void Step();
  void Collect(const ColliderSet::Member& trigger, std::span<const ColliderSet::Member> candidates);
  void CollectAlongSweep(ColliderSet::Member& hitbox, std::span<const ColliderSet::Member> candidates);

  std::array<std::uint32_t, 32> _ignoredLayers{};
  std::vector<Contact> _present;
};

}  // namespace engine
