#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/ui/drawing/sprite_shape.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// A drawing of layered shapes that can be turned into pixels at any size.
class VectorSprite {
 public:
  Vec2 size{0};
  Padding border;
  float bleed = 0;

  /// Takes a sprite's definition last, after those that it is like.
  explicit VectorSprite(std::span<const Json> definitions);

  /// Covers the size and the bleed. Colours are premultiplied by alpha.
  Bitmap Rasterize(float pixelsPerUnit) const;

 private:
  using Palette = std::map<std::string, Color>;

  /// A shape and its paint.
  struct Layer {
    Layer(const Json& json, const Palette& palette);
    /// The colour that it lays over a point, where a pixel is `pixel` units wide.
    Color ColorAt(Vec2 point, float pixel) const;
    /// How far from the shape it leaves any colour.
    float Reach() const { return outlineWidth + blur + shadowBlur + std::abs(shadowDrop); }

    SpriteShape shape;
    Color top = kClear, bottom = kClear, outline = kClear, shadow = kClear;
    float outlineWidth = 0, shadowDrop = 0, shadowBlur = 0, gloss = 0, blur = 0;
  };

  std::vector<Layer> _layers;
};

/// Reads one number for all edges, `[x, y]` or `[left, top, right, bottom]`.
Padding ReadEdges(const Json& json);

}  // namespace engine
