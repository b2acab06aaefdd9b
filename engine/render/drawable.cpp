/*
 * Signs drawables in and out of the `RenderWorld` as they are enabled and disabled, settles which
 * material they draw with, and remembers their world bounds between poses.
 */
#include "engine/render/drawable.h"

#include <glm/matrix.hpp>

#include "engine/core/systems.h"
#include "engine/render/render_world.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Drawable::SetMaterial(std::shared_ptr<Material> material) {
  _material = std::move(material);
  _ownsMaterial = false;
}

const std::shared_ptr<Material>& Drawable::OwnMaterial() {
  // `std::exchange` raises the flag and tells whether it was up already, so later calls return the
  // same copy. `SetMaterial` lowers it, and the next call copies again. Without a material, the
  // plain one is copied.
  if (!std::exchange(_ownsMaterial, true)) _material = std::make_shared<Material>(MaterialToDraw());
  return _material;
}

const Material& Drawable::MaterialToDraw() const {
  return _material ? *_material : Use<RenderWorld>().PlainMaterial();
}

Bounds Drawable::WorldBounds() const {
  const Bounds local = LocalBounds();
  if (local.IsEmpty()) return local;
  const std::uint32_t version = Object().PoseVersion();
  // The local box is compared as well as the pose, since a shape can change while its object
  // stands still.
  if (version != _measuredVersion || local.min != _measuredLocal.min || local.max != _measuredLocal.max) {
    _measuredVersion = version;
    _measuredLocal = local;
    _measuredWorld = local.Transformed(Object().WorldPose().Matrix());
  }
  return _measuredWorld;
}

Bounds Drawable::IntoObjectSpace(const Bounds& world) const {
  return world.IsEmpty() ? world : world.Transformed(glm::inverse(Object().WorldPose().Matrix()));
}

void Drawable::OnEnable() { Use<RenderWorld>().Add(*this); }

void Drawable::OnDisable() { Use<RenderWorld>().Remove(*this); }

}  // namespace engine
