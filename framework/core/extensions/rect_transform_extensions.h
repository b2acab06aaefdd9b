#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/framework.h"

/// A corner is a fraction of the rectangle: (0, 0) is the bottom left, (1, 1) the top right.
namespace framework::RectTransformExtensions {

inline void SetWidth(RectTransform& rect, float width) { rect.SetSize({width, rect.Size().y}); }
inline void SetHeight(RectTransform& rect, float height) { rect.SetSize({rect.Size().x, height}); }

/// Hangs it on one point of its parent, at the size that it has.
inline void SetAnchors(RectTransform& rect, Vec2 anchor) {
  const Vec2 size = rect.Size();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.SetSize(size);
}

/// As an anchored position.
inline Vec2 GetCornerPosition(const RectTransform& rect, Vec2 corner) {
  return rect.AnchoredPosition() + (corner - rect.pivot) * rect.Size();
}

inline void SetCornerPosition(RectTransform& rect, Vec2 corner, Vec2 position) {
  rect.SetAnchoredPosition(position - (corner - rect.pivot) * rect.Size());
}

/// Moves the pivot, and leaves the rectangle where it is.
inline void SetPivot(RectTransform& rect, Vec2 pivot) {
  rect.SetAnchoredPosition(rect.AnchoredPosition() + (pivot - rect.pivot) * rect.SizeDelta());
  rect.pivot = pivot;
}

}  // namespace framework::RectTransformExtensions
