#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class FlatBatch;
class Sprite;
class TextBlock;
struct SpriteImage;
struct TextStyle;

/// How a partly filled image grows: from the left, from the bottom, or clockwise from the top.
NAMED_ENUM(FillMethod, std::uint8_t, Horizontal, Vertical, Radial);

struct SpriteOptions {
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  bool keepsAspect = false;
};

/// What a graphic draws with, in its own units. The canvas applies the placement, group alpha and clipping.
class Painter {
 public:
  Painter(FlatBatch& batch, const UiFrame& frame, float alpha)
      : _batch(batch), _frame(frame), _alpha(alpha) {}

  const UiFrame& Frame() const { return _frame; }

  void Fill(const Rect& rect, Color color);
  void FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
  /// An empty sprite is a plain box.
  void DrawSprite(const Sprite& sprite, Rect rect, Color tint, const SpriteOptions& options = {});
  void DrawText(TextBlock& block, std::string_view text, const TextStyle& style, const Rect& rect,
                Color color);

 private:
  /// Leaves out what lies right of or above `limit`.
  void DrawSlices(const SpriteImage& image, const Rect& rect, Vec2 limit, Color tint);
  void DrawFan(const SpriteImage& image, const Rect& rect, float amount, Color tint);
  Color Faded(Color color) const { return color.WithAlpha(color.a * _alpha); }

  FlatBatch& _batch;
  UiFrame _frame;
  float _alpha;
};

}  // namespace engine
