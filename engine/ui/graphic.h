#pragma once

#include "engine/core/color.h"
#include "engine/ui/painter.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Base of what a canvas draws in an object's rectangle. A disabled one is neither drawn nor touched.
class Graphic : public Component {
 public:
  Color color = kWhite;
  /// Whether it stops a finger, however transparent its own colour is.
  bool isHitTarget = true;

  /// Adds its geometry, in the units of `rect`. Called only when a frame is drawn; by default a plain box.
  virtual void Paint(Painter& painter, const Rect& rect) { painter.Fill(rect, color); }
  /// Whether a finger that is inside its rectangle, at this pixel, touches it.
  virtual bool IsHitAt(Vec2 /*screenPoint*/) const { return true; }
};

}  // namespace engine
