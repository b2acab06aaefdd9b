#pragma once

#include <optional>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// An object that is in view, with all that the objects above it pass down.
struct CanvasItem {
  SceneObject* object = nullptr;
  UiFrame frame;
  /// In pixels.
  Rect clip;
  float alpha = 1;
  int order = 0;
  bool hasRaycaster = false;
  bool isGroupOpen = true;
  /// Marks a second item for a button, which comes after its children.
  bool isKeyHint = false;

  bool TakesInput() const { return hasRaycaster && isGroupOpen; }
  /// The part of its bounds that is not clipped, if there is one.
  std::optional<Rect> VisibleBounds() const;
};

/// The canvases of the scene.
class CanvasStack {
 public:
  void Add(Canvas& canvas);

  /// Lays out what is in view, from the back to the front.
  std::vector<CanvasItem> ItemsToTouch() const { return Collect(false); }
  /// Likewise, with pressed buttons dipped and with key hints.
  std::vector<CanvasItem> ItemsToDraw() const { return Collect(true); }

 private:
  std::vector<CanvasItem> Collect(bool isForDrawing) const;

  std::vector<Ref<Canvas>> _canvases;
};

}  // namespace engine
