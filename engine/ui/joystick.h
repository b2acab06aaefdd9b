#pragma once

#include <string>
#include <string_view>

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// A thumb stick: a finger on it pulls `knob` from the middle of its rectangle. WASD and the arrow keys
/// deflect it too, while a finger could reach it.
class Joystick final : public Component, public IPointerHandler, public IDragHandler {
 public:
  std::string name;
  Ref<RectTransform> knob;
  /// How far the knob travels, in canvas units.
  float radius = 70;

  /// The live joystick of that name, or null.
  static Joystick* Find(std::string_view name);
  /// The axes of the joystick of that name; zero when it is hidden or there is none.
  static Vec2 AxesOf(std::string_view name);

  /// x to the right and y up, no longer than 1.
  Vec2 Axes() const { return _axes; }
  /// Back to rest, letting go of the finger that holds it.
  void Reset();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  friend class PointerRouter;

  void OnEnable() override;
  void OnDisable() override { Reset(); }
  void FollowKeys();
  void Deflect(Vec2 axes);

  std::optional<int> _finger;
  Vec2 _axes{0};
};

}  // namespace engine
