#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Moves `content` under fingers and the wheel. Its own rectangle is the viewport, and needs a `RectMask` and
/// a hit target. Disabling it stops fingers and gliding; code can still set the position.
class ScrollView final : public Component, public IDragHandler {
 public:
  /// A child that hangs from the top (or left) edge, so that an anchored position of 0 shows its start.
  Ref<RectTransform> content;
  bool isHorizontal = false;

  Vec2 ViewportSize() const;
  /// Vertically 1 is the top and 0 the bottom; horizontally 0 is the left. Values beyond overshoot.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  bool IsMoving() const { return _velocity != 0; }
  void StopMovement() { _velocity = 0; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 private:
  friend class PointerRouter;

  void OnDisable() override;
  /// Glides and springs back for one frame; false once at rest.
  bool Glide(float dt);
  /// Stops it under a finger that has just landed, and says whether it was moving fast.
  bool Catch();

  /// Distances count from the start of the content, in canvas units.
  float Offset() const;
  void SetOffset(float offset);
  float Range() const;
  /// How far the offset lies outside the range; negative before the start.
  float Overshoot(float offset) const;
  float OffsetOf(Vec2 screenPoint) const;

  std::optional<int> _finger;
  float _grip = 0;
  float _velocity = 0;
  double _movedAt = 0;
};

}  // namespace engine
