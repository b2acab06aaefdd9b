#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// `Upright` stands in its object's xy plane, `Flat` lies in the xz plane with its top toward z.
enum class SpriteFacing { Upright, Flat, Camera };

/// An unlit, translucent rectangle in the world, centred on its object. It shows its material's "_BaseMap".
class SpriteRenderer : public Drawable {
 public:
  Vec2 size{1};
  Color color = kWhite;
  SpriteFacing facing = SpriteFacing::Upright;

  Bounds LocalBounds() const override;
  void Submit(DrawList& list, Detail detail) override;
};

/// Puts an empty `Shading::ArcRing` on the ground at the object's origin.
SpriteRenderer& AddArcRing(SceneObject& object, float diameter, Color color);

}  // namespace engine
