#pragma once

#include <cstdint>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Where a rectangle hangs in its parent. A `Fill...` edge runs along that whole side; `FillX` and `FillY`
/// run through the middle.
NAMED_ENUM(Anchor, std::uint8_t, Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight,
           Fill, FillX, FillY, FillLeft, FillRight, FillTop, FillBottom);

/// A laid-out rectangle: its extent in its own units around its pivot, and how those map to screen pixels.
struct UiFrame {
  Rect rect;
  Vec2 origin{0};
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};

  /// The whole screen in canvas units, of which at least 1280 x 720 always fit.
  static UiFrame OfScreen();

  Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
  /// Infinitely far away when the frame is scaled to nothing.
  Vec2 ToLocal(Vec2 screenPoint) const;
  Rect ScreenBounds() const;
  float PixelsPerUnit() const { return Length(yAxis); }
};

/// Makes its object a rectangle on a canvas, in canvas units with y up. It honours the object's local scale
/// and its rotation about z, but not its local position. A new one fills its parent, as does an object
/// without one. Nothing is laid out until it is drawn, touched or asked for, and every answer is up to date.
class RectTransform final : public Component {
 public:
  /// Fractions of the parent's rectangle.
  Vec2 anchorMin{0};
  Vec2 anchorMax{1};
  /// The fraction of this rectangle that its position refers to, and about which it turns and scales.
  Vec2 pivot{0.5f};

  /// Sets the anchors, the pivot to match them, the position and the size delta.
  RectTransform& Place(Anchor anchor, Vec2 position = Vec2(0), Vec2 sizeDelta = Vec2(0));

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position) { _position = position; }
  /// How much larger it is than the span of its anchors: its size, when they are one point.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 delta) { _sizeDelta = delta; }
  Vec2 Size() const { return Frame().rect.Size(); }
  void SetSize(Vec2 size);

  /// Of the pivot, in pixels from the bottom left.
  Vec2 ScreenPosition() const { return Frame().origin; }
  void SetScreenPosition(Vec2 screenPoint);
  Rect ScreenRect() const { return Frame().ScreenBounds(); }

  UiFrame Frame() const { return FrameOf(&Object()); }
  /// The frame of any object; for null, the screen's.
  static UiFrame FrameOf(const SceneObject* object);
  /// Lays this rectangle out in a parent that has been laid out.
  UiFrame FrameIn(const UiFrame& parent);

 private:
  friend class LayoutGroup;

  /// Also lets a layout group on this object arrange its children.
  Vec2 SizeIn(Vec2 parentSize);
  Vec2 AnchorIn(const Rect& parent) const;

  Vec2 _position{0};
  Vec2 _sizeDelta{0};
};

/// Space kept free inside the edges of a rectangle.
struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Size() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

}  // namespace engine
