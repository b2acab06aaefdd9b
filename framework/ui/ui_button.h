#pragma once

#include <limits>

#include "engine/async/routine.h"
#include "engine/core/signal.h"
#include "engine/ui/pointer.h"
#include "framework/ui/ui_animator.h"

namespace framework {

/// A delayed click waits to see that it is not the first half of a double click.
NAMED_ENUM(SingleClickMode, std::uint8_t, Instant, Delayed);

/// An animated button that tells clicks, double clicks and long clicks apart. All its times are real seconds.
class UIButton : public Component, public IPointerHandler {
 public:
  Signal<> OnClick;
  Signal<> OnDoubleClick;
  Signal<> OnLongClick;

  SingleClickMode singleClickMode = SingleClickMode::Instant;
  /// How long it takes no new click after one.
  float disableButtonInterval = 0.4f;
  float doubleClickInterval = 0.2f;
  float longClickInterval = 0.5f;
  /// Otherwise a click leaves it selected until `Deselect`.
  bool deselectAfterClick = false;

  /// A punch, or a state that holds while it is selected.
  Anim clickAnimation{AnimationType::Punch};
  /// Plays while it is not selected.
  Anim normalLoop{AnimationType::Loop};

  bool IsSelected() const { return _isSelected; }
  /// Returns to the resting pose and the idle loop.
  void Deselect();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  static constexpr double kLongAgo = -std::numeric_limits<double>::infinity();

  void OnCreate() override { _animator.rest = RestingPose::Of(Object()); }
  void OnEnable() override { Deselect(); }
  void OnDisable() override { _animator.Stop(); }

  void Fire(const Signal<>& event);
  EnabledRoutine AwaitLongClick();
  EnabledRoutine AwaitSingleClick();
  EnabledRoutine DeselectSoon();

  UIAnimator _animator;
  Routine _longClick;
  Routine _singleClick;
  Routine _deselection;
  double _firstClickTime = kLongAgo;
  double _disabledUntil = kLongAgo;
  bool _wasLongClick = false;
  bool _isSelected = false;
};

}  // namespace framework
