#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// Shows the graphics on and below its object, parents first, over the 3D picture. Disabling it hides them
/// all, nested canvases included, while their components run on.
class Canvas final : public Component {
 public:
  Canvas() = default;
  explicit Canvas(int sortingOrder) : _sortingOrder(sortingOrder) {}

  /// Higher orders lie on top. A canvas that was given none draws in its place in the canvas around it.
  int SortingOrder() const;
  void SetSortingOrder(int order) { _sortingOrder = order; }
  std::optional<int> OwnSortingOrder() const { return _sortingOrder; }

 private:
  void OnEnable() override;

  std::optional<int> _sortingOrder;
};

/// Beside a `Canvas`, lets fingers and keys reach its graphics while enabled; otherwise they pass through.
/// A nested canvas without one does as the canvas around it.
class GraphicRaycaster final : public Component {};

/// Cuts off the drawing and the touches of its object and all below it at the object's rectangle.
class RectMask final : public Component {};

}  // namespace engine
