#pragma once

#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/core/signal.h"
#include "framework/ui/ui_animator.h"

namespace framework {

class IUiManager;

/// Shows and hides a piece of canvas UI with its in- and out-animation, on real time. A hidden element has
/// its canvas and its input switched off. A show and a hide cancel each other.
class UIElement : public Component {
 public:
  /// Found among the parents on creation.
  Ref<IUiManager> UIManager;
  /// Deactivates the object at the end of a hide.
  bool disableWhenHidden = false;
  bool dontDisableCanvasWhenHidden = false;
  /// The element never takes input.
  bool disableGraphicRaycaster = false;
  /// Rests there, and not where it stands when it is created.
  bool useCustomStartAnchoredPosition = false;
  Vec3 customStartAnchoredPosition{0};
  /// Has its layout rebuilt when it is enabled or shown.
  bool executeLayoutFix = false;
  bool autoRegister = true;
  /// How long a hide lingers after its animation, in seconds.
  float disableTimeBuffer = 0.05f;

  Anim inAnimations{AnimationType::In};
  std::string inAnimationsPresetCategoryName = "Uncategorized";
  std::string inAnimationsPresetName = "DefaultPreset";
  /// Replaces `inAnimations` by the named preset on creation, if that exists.
  bool loadInAnimationsPresetAtRuntime = false;

  Anim outAnimations{AnimationType::Out};
  std::string outAnimationsPresetCategoryName = "Uncategorized";
  std::string outAnimationsPresetName = "DefaultPreset";
  bool loadOutAnimationsPresetAtRuntime = false;

  /// All four follow the delay and the duration of the in-animation, and come a frame after the call at the
  /// earliest. An instant show raises its two all the same; an instant hide raises none.
  Signal<> OnInAnimationsStart;
  Signal<> OnInAnimationsFinish;
  Signal<> OnOutAnimationsStart;
  Signal<> OnOutAnimationsFinish;

  /// Changes at the start of a show or a hide, not at its end.
  bool IsVisible() const { return _isVisible; }
  bool InAnimationsEnabled() const { return inAnimations.Enabled(); }
  bool OutAnimationsEnabled() const { return outAnimations.Enabled(); }

  /// Begins in the next frame. It does not activate the object.
  virtual void Show(bool instantAction);
  virtual void Hide(bool instantAction, bool shouldDisable);
  void Hide(bool instantAction) { Hide(instantAction, disableWhenHidden); }

  /// Activates the object, then shows.
  void ExecuteShow(bool instantAction);
  void ShowUiElement(bool instantAction = false) { ExecuteShow(instantAction); }
  void ExecuteHide(bool instantAction) { Hide(instantAction); }
  void HideUiElement(bool instantAction = false) { Hide(instantAction); }

  /// Plays a loop animation until the element is hidden.
  void PlayLoop(const Anim& loop);

  void ToggleCanvasAndGraphicRaycaster(bool isEnabled);
  /// Rotation and scale are always put back.
  void ResetBeforeShow(bool resetPosition, bool resetAlpha);
  /// Snaps to the resting pose and has the layout redone.
  void ResetRectTransform();
  /// Raises one of this element's events after the wait; without `isDelay`, not at all.
  Routine InvokeEvent(const Signal<>* event, Wait wait, bool isDelay);

  /// Early, so that what starts hidden is hidden by the time the game's own components start.
  int ExecutionOrder() const override { return -100; }

 protected:
  /// Runs once: at the start, or before the first show or hide if that comes sooner.
  virtual void SetupElement();
  void EnsureSetUp();

  void OnValidate() override;
  void OnCreate() override { Prepare(); }
  void OnEnable() override;
  void OnStart() override { EnsureSetUp(); }

 private:
  static constexpr std::string_view LOOP_ANIMATIONS_ID = "UIElementLoopAnimations";

  void Prepare();
  void RaiseEvents(const Signal<>& start, const Signal<>& finish, bool isDelay);
  void FixLayout();
  Routine RunShow(bool instantAction);
  Routine ShowAgainNextFrame(bool instantAction);
  Routine RunHide(bool instantAction, bool shouldDisable);

  bool _isVisible = true;
  bool _isPrepared = false;
  bool _isSetUp = false;
  bool _containsChildUIElements = false;
  UIAnimator _animator;
  UIAnimator _loopAnimator;
  Wait _waitDelay;
  Wait _waitDuration;
  Routine _cShow;
  Routine _cHide;
};

}  // namespace framework
