/*
 * Measures an object's active children, lets a subclass set them in a line or grid, and writes the
 * result into their rectangles. Arrange handles padding, fitting and alignment. PlaceCells sees
 * only sizes and corners with y down, which Arrange turns into positions with y up.
 */
#include "engine/ui/layout_group.h"

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

Vec2 LayoutGroup::Arrange(Vec2 size) {
  std::vector<Cell> cells;
  for (const SceneObject* child : Object().Children()) {
    RectTransform* rect = child->IsActive() ? child->Find<RectTransform>() : nullptr;
    if (rect) cells.push_back({rect, rect->SizeIn(size)});
  }
  const Vec2 extent = cells.empty() ? Vec2(0) : PlaceCells(cells, size - padding.Size());
  if (fitsContent) size[GrowthAxis()] = (extent + padding.Size())[GrowthAxis()];

  const Rect room = padding.Inside({Vec2(0), size});
  // The spare room moves the block's bottom edge and its height leads to the top: 40 high in a
  // room of 100 with alignment 1 gives 60 + 40 = 100.
  const Vec2 topLeft = room.min + (room.Size() - extent) * alignment + Vec2(0, extent.y);
  for (const auto& [child, cellSize, corner] : cells) {
    const Vec2 bottomLeft = topLeft + Vec2(corner.x, -corner.y - cellSize.y);
    child->_position = bottomLeft + child->pivot * cellSize - child->AnchorIn({Vec2(0), size});
    child->_sizeDelta = cellSize - size * (child->anchorMax - child->anchorMin);
  }
  return size;
}

void LayoutGroup::OnDisable() {
  // Children that came since anything last looked still need their places.
  auto* rect = Object().Find<RectTransform>();
  if (rect && !IsEnabled()) rect->SetSize(Arrange(rect->Size()));
}

Vec2 LineLayoutGroup::PlaceCells(std::span<Cell> cells, Vec2 room) const {
  const int along = GrowthAxis();
  const int across = 1 - along;
  // Corners count downward, and the alignment upward.
  const float share = across == 0 ? alignment.x : 1 - alignment.y;
  Vec2 extent = room;
  // Starting one gap back puts the first child at 0: sizes 10 and 20 with spacing 5 give corners 0
  // and 15 and extent 35.
  extent[along] = -spacing;
  for (auto& [child, size, corner] : cells) {
    if (child->anchorMin[across] != child->anchorMax[across]) size[across] = room[across];
    corner[along] = extent[along] + spacing;
    corner[across] = (room[across] - size[across]) * share;
    extent[along] = corner[along] + size[along];
  }
  return extent;
}

Vec2 GridLayoutGroup::PlaceCells(std::span<Cell> cells, Vec2 room) const {
  const Vec2 pitch = glm::max(cellSize + spacing, Vec2(1));
  const int count = static_cast<int>(cells.size());
  const int fitting = static_cast<int>((room.x + spacing.x) / pitch.x + 0.001f);
  // Arrange leaves out this call when there are no cells, so count is at least 1 and the clamp's
  // bounds stay in order.
  const int perRow = std::clamp(columns > 0 ? columns : fitting, 1, count);
  for (int i = 0; i < count; ++i) {
    cells[i].size = cellSize;
    cells[i].corner = Vec2(i % perRow, i / perRow) * pitch;
  }
  return Vec2(perRow, (count + perRow - 1) / perRow) * pitch - spacing;
}

}  // namespace engine
