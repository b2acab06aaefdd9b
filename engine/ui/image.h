#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

/// A sprite tinted by `color` and stretched over the rectangle, keeping the borders of one that has them.
/// Without a sprite it is a plain box.
class Image : public Graphic {
 public:
  Sprite sprite;
  /// How much of it shows, 0..1.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Fits the sprite inside the rectangle instead of stretching it.
  bool keepsAspect = false;

  Image() = default;
  explicit Image(Sprite shown) : sprite(std::move(shown)) {}

  void Paint(Painter& painter, const Rect& rect) override {
    painter.DrawSprite(sprite, rect, color, {fillMethod, fillAmount, keepsAspect});
  }
};

}  // namespace engine
