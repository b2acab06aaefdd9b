#pragma once

#include "engine/ui/graphic.h"
#include "framework/framework.h"

namespace framework {

/// Dims its rectangle, usually the screen, but for a hole over one element. Touches pass only through the
/// hole, which follows the element.
class GuideMask : public Graphic {
 public:
  GuideMask();

  /// The mask that was made last, or null.
  static GuideMask* Self() { return _self.Get(); }

  void Play(RectTransform& target);
  void Close();

  void Paint(Painter& painter, const Rect& rect) override;
  bool IsHitAt(Vec2 screenPoint) const override { return !TargetArea().Contains(screenPoint); }

 private:
  void OnValidate() override { _self = this; }
  /// In pixels; empty without a target.
  Rect TargetArea() const { return _target ? _target->ScreenRect() : Rect(); }

  static inline Ref<GuideMask> _self;

  Ref<RectTransform> _target;
};

}  // namespace framework
