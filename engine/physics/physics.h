#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer_mask.h"

namespace engine {

enum class Triggers : std::uint8_t { Include, Ignore };

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

/// Questions about the colliders that are switched on. Bodies are seen where they are now; a solid or a
/// trigger that moves while it is on is caught up with at each fixed step.
namespace Physics {

/// Whether movers on one layer are stopped by solids on the other, and triggers on one report bodies on the
/// other. At first all layers meet.
void SetLayersCollide(int layer, int otherLayer, bool collide);
bool LayersCollide(int layer, int otherLayer);

/// Fills `hits` with colliders that touch the sphere, bodies first, and says how many it wrote.
int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> hits,
                  LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include);

/// The first solid along a ray.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                              LayerMask layers = LayerMask::All());

}  // namespace Physics
}  // namespace engine
