/*
 * Draws one rectangle per object, choosing its two axes from the object or the camera by `facing`,
 * and sets up the flat ring variant.
 */
#include "engine/effects/sprite_renderer.h"

#include "engine/scene/scene_object.h"

namespace engine {

Bounds SpriteRenderer::LocalBounds() const {
  // Half the diagonal in every direction holds the rectangle whichever way it faces: a size of 3
  // by 4 gives 2.5.
  const Vec3 reach(Length(size) / 2);
  return {-reach, reach};
}

void SpriteRenderer::Submit(DrawList& list, Detail) {
  const Pose& pose = Object().WorldPose();
  // Scales before turning, so the scale applies along the object's own axes.
  const auto along = [&](Vec3 axis) { return pose.rotation * (pose.scale * axis); };
  const bool facesCamera = facing == SpriteFacing::Camera;
  const Vec3 right = facesCamera ? list.GetView().right * pose.scale.x : along(kRight);
  const Vec3 up =
      facesCamera ? list.GetView().up * pose.scale.y : along(facing == SpriteFacing::Flat ? kForward : kUp);
  list.AddQuad(MakeQuad(pose.position, right * (size.x / 2), up * (size.y / 2), color), MaterialToDraw());
}

SpriteRenderer& AddArcRing(SceneObject& object, float diameter, Color color) {
  // Each ring gets a material of its own, so changing the arc of one leaves the others as they
  // are.
  auto material = Material::Make(Shading::ArcRing);
  material->SetFloat(Material::kArc, 360);
  auto& ring = object.Add<SpriteRenderer>();
  ring.SetMaterial(std::move(material));
  ring.size = Vec2(diameter);
  ring.color = color;
  ring.facing = SpriteFacing::Flat;
  return ring;
}

}  // namespace engine
