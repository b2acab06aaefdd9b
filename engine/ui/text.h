#pragma once

#include <string>

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Bold outlined text in its object's rectangle. Fingers pass through it unless it is made a hit target.
class Text : public Graphic {
 public:
  /// UTF-8, with line breaks and colour tags. It is laid out when it is drawn.
  std::string text;
  TextStyle style;
  Padding padding;

  explicit Text(std::string shown = {}) : text(std::move(shown)) { isHitTarget = false; }

  void Paint(Painter& painter, const Rect& rect) override {
    painter.DrawText(_block, text, style, padding.Inside(rect), color);
  }

 private:
  TextBlock _block;
};

}  // namespace engine
