#pragma once

#include <span>

#include "engine/ui/rect_transform.h"

namespace engine {

/// Places its object's active children, in order, from the top left. While it is disabled they stay where
/// they were.
class LayoutGroup : public Component {
 public:
  Padding padding;
  /// Where the children sit when there is room to spare: (0, 1) is the top left, (0.5, 0.5) the middle.
  Vec2 alignment{0.5f, 1};
  /// Makes its own rectangle as long as the children need: a row in width, a column or grid in height.
  bool fitsContent = false;

  /// Places the children in a rectangle of this size, and gives the size that it has afterwards.
  Vec2 Arrange(Vec2 size);

 protected:
  /// A child's place, from the top left of all children with y down.
  struct Cell {
    RectTransform* child;
    Vec2 size;
    Vec2 corner{0};
  };

  /// Sets the corners and gives the extent of all cells.
  virtual Vec2 PlaceCells(std::span<Cell> cells, Vec2 room) const = 0;
  /// The axis along which more children need more room.
  virtual int GrowthAxis() const = 0;

  void OnDisable() override;
};

/// Children one after another, each at its own size. One that fills its parent across the line goes on doing
/// so.
class LineLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;

 private:
  Vec2 PlaceCells(std::span<Cell> cells, Vec2 room) const override;
};

class HorizontalLayoutGroup final : public LineLayoutGroup {
 public:
  HorizontalLayoutGroup() { alignment = Vec2(0.5f); }

 private:
  int GrowthAxis() const override { return 0; }
};

class VerticalLayoutGroup final : public LineLayoutGroup {
  int GrowthAxis() const override { return 1; }
};

/// Children of one size in rows.
class GridLayoutGroup final : public LayoutGroup {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  /// 0 for as many as fit.
  int columns = 0;

 private:
  Vec2 PlaceCells(std::span<Cell> cells, Vec2 room) const override;
  int GrowthAxis() const override { return 1; }
};

}  // namespace engine
