/*
 * Shows and hides one piece of UI by playing its IN and OUT animations and switching its canvas
 * and raycaster. The first Show or Hide sets the element up: it records the resting pose, loads
 * presets and works out the waits. After that, Show and Hide flip the visible flag and hand the
 * work to a routine, and each stops the other's routine first. Every show ends by snapping to the
 * resting pose, so that pose must be recorded before anything moves the element.
 */
#include "framework/ui/ui_element.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_presets.h"

namespace framework {
namespace {

void LoadPreset(Anim& anim, AnimationType type, std::string_view category, std::string_view name) {
  // A preset that is not found leaves the animation as it was set.
  if (const Anim* preset = UIPresets::Find(type, category, name)) anim = *preset;
}

/// Switches every enabled `T` in the tree off and on again.
template <class T>
void Refresh(SceneObject& root) {
  for (const Ref<T>& component : root.FindAllInChildren<T>()) {
    // Components that were off stay off.
    if (!component->IsEnabled()) continue;
    component->SetEnabled(false);
    component->SetEnabled(true);
  }
}

}  // namespace

void UIElement::OnValidate() {
  Object().GetOrAdd<RectTransform>();
  Object().GetOrAdd<Canvas>();
  Object().GetOrAdd<GraphicRaycaster>();
  Object().GetOrAdd<CanvasGroup>();
}

void UIElement::Prepare() {
  // Runs once, whether PlayLoop or the first show or hide gets here first. A second run could
  // record a pose in mid-animation as the resting one.
  if (std::exchange(_isPrepared, true)) return;
  if (disableGraphicRaycaster) Object().GetOrAdd<GraphicRaycaster>().SetEnabled(false);
  _animator.rest = RestingPose::Of(Object());
  // Replaces only the position; rotation, scale and alpha stay as recorded.
  if (useCustomStartAnchoredPosition) _animator.rest.startPosition = customStartAnchoredPosition;
  UIManager = Object().FindInParents<IUiManager>();
  if (loadInAnimationsPresetAtRuntime) {
    LoadPreset(inAnimations, AnimationType::In, inAnimationsPresetCategoryName, inAnimationsPresetName);
  }
  if (loadOutAnimationsPresetAtRuntime) {
    LoadPreset(outAnimations, AnimationType::Out, outAnimationsPresetCategoryName, outAnimationsPresetName);
  }
}

void UIElement::OnEnable() {
  FixLayout();
  if (useCustomStartAnchoredPosition) {
    Object().Get<RectTransform>().SetAnchoredPosition(customStartAnchoredPosition);
  }
}

void UIElement::EnsureSetUp() {
  if (std::exchange(_isSetUp, true)) return;
  // Must come before SetupElement, which reads the timings of animations that Prepare may load
  // from presets.
  Prepare();
  SetupElement();
}

void UIElement::SetupElement() {
  // The element itself is among those found, so only a count above one means children.
  _containsChildUIElements = Object().FindAllInChildren<UIElement>().size() > 1;
  // Both waits are worked out once, so a later change to `inAnimations` does not alter them.
  _waitDelay = RealSeconds(inAnimations.StartDelay());
  _waitDuration = RealSeconds(inAnimations.TotalDuration());
}

void UIElement::ExecuteShow(bool instantAction) {
  // Brings back an object that RunHide has switched off.
  Object().SetActive(true);
  Show(instantAction);
}

void UIElement::Show(bool instantAction) {
  EnsureSetUp();
  // Otherwise a hide still waiting for its end would switch off the canvas of an element that is
  // shown again.
  _cHide.Stop();
  if (!InAnimationsEnabled()) {
    return Log::Warning(
        "[UI] [{}] You are trying to SHOW the  UIElement, but you didn't enable any IN animations. To fix "
        "this "
        "warning you should enable at least one IN animation.",
        Object().name);
  }
  // An element that is already visible does not start its animation again.
  if (std::exchange(_isVisible, true)) return;

  RaiseEvents(OnInAnimationsStart, OnInAnimationsFinish, true);
  _cShow = RunShow(instantAction);
  if (disableWhenHidden && _containsChildUIElements) ShowAgainNextFrame(instantAction);
  FixLayout();
}

Routine UIElement::RunShow(bool instantAction) {
  co_await NextFrame();
  ToggleCanvasAndGraphicRaycaster(true);
  _animator.Stop();
  // Puts back what the IN animation will not set itself. After an OUT that slid the element away,
  // an IN that only fades would otherwise play off screen.
  ResetBeforeShow(!inAnimations.move.enabled, !inAnimations.fade.enabled);
  _animator.Play(Object(), inAnimations, instantAction);
  if (!instantAction) co_await _waitDuration;
  // Also kills tweens that have not quite finished, so the element ends exactly at rest.
  ResetRectTransform();
}

Routine UIElement::ShowAgainNextFrame(bool instantAction) {
  co_await NextFrame();
  Show(instantAction);
}

void UIElement::Hide(bool instantAction, bool shouldDisable) {
  EnsureSetUp();
  if (!OutAnimationsEnabled()) {
    return Log::Warning(
        "[UI] [{}] You are trying to HIDE the UIElement, but you didn't enable any OUT animations. To fix "
        "this "
        "warning you should enable at least one OUT animation.",
        Object().name);
  }
  if (!std::exchange(_isVisible, false)) return;

  // Otherwise the end of a show in progress would snap the element back to rest during the OUT
  // animation.
  _cShow.Stop();
  RaiseEvents(OnOutAnimationsStart, OnOutAnimationsFinish, !instantAction);
  _cHide = RunHide(instantAction, shouldDisable);
}

Routine UIElement::RunHide(bool instantAction, bool shouldDisable) {
  // A loop would go on writing the same values as the OUT animation.
  _loopAnimator.Stop();
  _animator.Play(Object(), outAnimations, instantAction);
  if (!instantAction || shouldDisable) {
    // An instant hide that disables the object waits for the buffer alone; one that does not
    // disable it skips the wait.
    co_await RealSeconds((instantAction ? 0 : outAnimations.TotalDuration()) + disableTimeBuffer);
  }
  // The flag is passed as the enabled state: when it is set, canvas and raycaster stay on after
  // the hide.
  ToggleCanvasAndGraphicRaycaster(dontDisableCanvasWhenHidden);
  if (shouldDisable) Object().SetActive(false);
}

void UIElement::PlayLoop(const Anim& loop) {
  // A loop may start before the first show, so the resting pose has to be recorded here.
  Prepare();
  _loopAnimator.rest = _animator.rest;
  _loopAnimator.Play(Object(), loop, false, LOOP_ANIMATIONS_ID);
}

void UIElement::ToggleCanvasAndGraphicRaycaster(bool isEnabled) {
  Object().GetOrAdd<Canvas>().SetEnabled(isEnabled);
  // A raycaster that Prepare switched off for good must not come back on with the canvas.
  if (!disableGraphicRaycaster) Object().GetOrAdd<GraphicRaycaster>().SetEnabled(isEnabled);
}

void UIElement::ResetBeforeShow(bool resetPosition, bool resetAlpha) {
  const RestingPose& rest = _animator.rest;
  if (resetPosition) Object().GetOrAdd<RectTransform>().SetAnchoredPosition(rest.startPosition);
  Object().SetEuler(rest.startRotation);
  Object().SetLocalScale(rest.startScale);
  if (resetAlpha) Object().GetOrAdd<CanvasGroup>().alpha = 1;
}

void UIElement::ResetRectTransform() {
  _animator.Snap(Object());
  // Follows the snap, so the layout groups restart with the element in its resting pose.
  Refresh<LayoutGroup>(Object());
}

void UIElement::FixLayout() {
  if (executeLayoutFix) Refresh<Canvas>(Object());
}

void UIElement::RaiseEvents(const Signal<>& start, const Signal<>& finish, bool isDelay) {
  InvokeEvent(&start, _waitDelay, isDelay);
  InvokeEvent(&finish, _waitDuration, isDelay);
}

// The pointer is used after the wait, so the signal must outlive the routine.
Routine UIElement::InvokeEvent(const Signal<>* event, Wait wait, bool isDelay) {
  if (!isDelay) co_return;
  co_await wait;
  event->Emit();
}

}  // namespace framework
