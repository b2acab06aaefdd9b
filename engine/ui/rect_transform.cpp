/*
 * Works out where rectangles lie on the screen from their anchors, position and size delta.
 * FrameOf climbs to the root, starts there with the screen's frame, and on the way back down each
 * RectTransform builds its own frame from its parent's in FrameIn. Frames are not stored but
 * computed at every request. Layout groups write their results into the stored fields during that
 * pass, which is why the getters lay out before they read.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/systems.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

constexpr Vec2 kReferenceSize{1280, 720};

/// The lowest and the highest anchor of each `Anchor`.
constexpr std::array<Rect, enumCount<Anchor>> kAnchors{{
    {{0.5f, 0.5f}, {0.5f, 0.5f}},  // Center
    {{0, 0.5f}, {0, 0.5f}},        // Left
    {{1, 0.5f}, {1, 0.5f}},        // Right
    {{0.5f, 1}, {0.5f, 1}},        // Top
    {{0.5f, 0}, {0.5f, 0}},        // Bottom
    {{0, 1}, {0, 1}},              // TopLeft
    {{1, 1}, {1, 1}},              // TopRight
    {{0, 0}, {0, 0}},              // BottomLeft
    {{1, 0}, {1, 0}},              // BottomRight
    {{0, 0}, {1, 1}},              // Fill
    {{0, 0.5f}, {1, 0.5f}},        // FillX
    {{0.5f, 0}, {0.5f, 1}},        // FillY
    {{0, 0}, {0, 1}},              // FillLeft
    {{1, 0}, {1, 1}},              // FillRight
    {{0, 1}, {1, 1}},              // FillTop
    {{0, 0}, {1, 0}},              // FillBottom
}};

}  // namespace

UiFrame UiFrame::OfScreen() {
  // At least one pixel each way keeps the scale above zero, since the next steps divide by it.
  const Vec2 pixels = glm::max(Use<Screen>().Size(), Vec2(1));
  // The smaller ratio wins, so the reference size fits both ways: 1920 x 1200 pixels give min(1.5,
  // 1.67) = 1.5 and a canvas of 1280 x 800.
  const float scale = std::min(pixels.x / kReferenceSize.x, pixels.y / kReferenceSize.y);
  return {.rect = {Vec2(0), pixels / scale}, .xAxis = {scale, 0}, .yAxis = {0, scale}};
}

Vec2 UiFrame::ToLocal(Vec2 screenPoint) const {
  // The determinant of the two axes, by which ToScreen is inverted. It is zero when the axes have
  // collapsed, and SetScreenPosition relies on the infinite answer to notice that.
  const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (area == 0) return Vec2(std::numeric_limits<float>::infinity());
  const Vec2 p = screenPoint - origin;
  return Vec2(p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y) / area;
}

Rect UiFrame::ScreenBounds() const {
  const Vec2 center = ToScreen(rect.Center());
  // Half the box around a possibly turned rectangle. Absolute values add up both axes' reach: a
  // 100 x 100 square turned by 45 degrees reaches 70.7 pixels each way at scale 1.
  const Vec2 reach = (glm::abs(xAxis * rect.Size().x) + glm::abs(yAxis * rect.Size().y)) * 0.5f;
  return {center - reach, center + reach};
}

RectTransform& RectTransform::Place(Anchor anchor, Vec2 position, Vec2 sizeDelta) {
  const Rect& anchors = kAnchors[IndexOf(anchor)];
  anchorMin = anchors.min;
  anchorMax = anchors.max;
  // With the pivot at the middle of the anchors, a TopLeft rectangle hangs by its own top left
  // corner, so position 0 puts it flush into the parent's corner.
  pivot = anchors.Center();
  _position = position;
  _sizeDelta = sizeDelta;
  return *this;
}

Vec2 RectTransform::AnchoredPosition() const {
  const SceneObject* parent = Object().Parent();
  // Laying the parent out is what lets its group move this child.
  if (parent && parent->Find<LayoutGroup>()) FrameOf(parent);
  return _position;
}

Vec2 RectTransform::SizeDelta() const {
  // Laying out is what lets a group resize this rectangle.
  Frame();
  return _sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
  // SizeIn's sum solved for the delta: a width of 1000 across a parent of 1280 with anchors 0 and
  // 1 stores -280.
  _sizeDelta = size - FrameOf(Object().Parent()).rect.Size() * (anchorMax - anchorMin);
}

void RectTransform::SetScreenPosition(Vec2 screenPoint) {
  const UiFrame parent = FrameOf(Object().Parent());
  const Vec2 local = parent.ToLocal(screenPoint);
  if (std::isfinite(local.x)) _position = local - AnchorIn(parent.rect);
}

UiFrame RectTransform::FrameOf(const SceneObject* object) {
  if (!object) return UiFrame::OfScreen();
  const UiFrame parent = FrameOf(object->Parent());
  RectTransform* rect = object->Find<RectTransform>();
  // An object without a RectTransform hands its parent's frame on unchanged.
  return rect ? rect->FrameIn(parent) : parent;
}

UiFrame RectTransform::FrameIn(const UiFrame& parent) {
  const Vec2 size = SizeIn(parent.rect.Size());
  const Pose& pose = Object().LocalPose();
  const Vec3 right = pose.rotation * kRight * pose.scale.x;
  const Vec3 up = pose.rotation * kUp * pose.scale.y;
  // Local (0, 0) is the pivot: a size of 200 x 100 with pivot (0, 1) spans x from 0 to 200 and y
  // from -100 to 0.
  return {.rect = {-pivot * size, (1.0f - pivot) * size},
          .origin = parent.ToScreen(AnchorIn(parent.rect) + _position),
          .xAxis = parent.xAxis * right.x + parent.yAxis * right.y,
          .yAxis = parent.xAxis * up.x + parent.yAxis * up.y};
}

Vec2 RectTransform::SizeIn(Vec2 parentSize) {
  const Vec2 span = parentSize * (anchorMax - anchorMin);
  if (auto* group = Object().Find<LayoutGroup>(); group && group->IsEnabled()) {
    const Vec2 size = span + _sizeDelta;
    // The group's correction is kept in the size delta, so the next layout starts from it: with no
    // span and a delta of 100, an answer of 140 leaves a delta of 140.
    _sizeDelta += group->Arrange(size) - size;
  }
  return span + _sizeDelta;
}

Vec2 RectTransform::AnchorIn(const Rect& parent) const {
  // Anchors that coincide give that point whatever the pivot; otherwise the pivot picks a place
  // between them.
  return parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

}  // namespace engine
