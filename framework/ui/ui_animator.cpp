/*
 * Turns an animation's settings into up to four tweens, for position, rotation, scale and alpha.
 * For each part, UIAnimator::Play gathers the current, resting and target values, and PartPlayer
 * picks from them by animation type where the tween starts and ends. The resting pose must be
 * recorded before the first animation, since targets and end values are worked out from it.
 */
#include "framework/ui/ui_animator.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace framework {
namespace {

/// The values that one part of an animation may begin and end at.
template <class T>
struct Stations {
  T current;
  T rest;
  T target;
};

bool IsRelative(AnimationType type) { return type != AnimationType::In && type != AnimationType::Out; }

// With a screen 1920 wide and a rest of (100, 50), Left gives (-1820, 50). CustomPosition alone
// ignores the resting position.
Vec2 MoveTarget(const MovePart& move, Vec2 rest) {
  // A whole screen away, whatever was in view is out of it.
  const Vec2 screen = UiFrame::OfScreen().rect.Size();
  switch (move.direction) {
    case MoveDirection::Left: return rest - Vec2(screen.x, 0);
    case MoveDirection::Right: return rest + Vec2(screen.x, 0);
    case MoveDirection::Top: return rest + Vec2(0, screen.y);
    case MoveDirection::Bottom: return rest - Vec2(0, screen.y);
    case MoveDirection::Offset: return rest + Vec2(move.customPosition);
    case MoveDirection::CustomPosition: break;
  }
  return move.customPosition;
}

/// The same angles, each within half a turn of the reference.
Vec3 AnglesNear(Vec3 angles, Vec3 reference) {
  // With a reference of 0, 350 becomes -10, so a tween turns by 10 degrees and not by 350.
  for (int axis = 0; axis < 3; ++axis)
    angles[axis] = reference[axis] + DeltaAngle(reference[axis], angles[axis]);
  return angles;
}

/// Starts the parts of one animation.
struct PartPlayer {
  template <class T, class Apply>
  void Play(Tween& tween, const AnimPart& part, const Stations<T>& at, Apply apply) const {
    // Returns before the kill, so a disabled part leaves an earlier tween of the same part
    // running.
    if (!part.enabled) return;
    tween.Kill();
    const bool isIn = type == AnimationType::In;
    const bool swings = type == AnimationType::Loop || type == AnimationType::Punch;
    // Loop and Punch swing back to where they began, so their instant result is the resting value.
    if (isInstant) return apply(isIn || swings ? at.rest : at.target);

    // Out and State start from the current value, so they take over without a jump from an
    // animation that was cut short.
    const T from = isIn ? at.target : swings ? at.rest : at.current;
    // Applied before the tween, so that the part already stands at its start while the start delay
    // runs.
    apply(from);
    tween = Tweens::Value(&object, from, isIn ? at.rest : at.target, part.duration, apply);
    tween.SetDelay(part.startDelay).SetRealTime().SetId(std::string(id));
    part.curve.IsEmpty() ? tween.SetEase(part.ease) : tween.SetEase(part.curve);
    // Two yoyo runs go there and back, so a punch of 0.3 seconds takes 0.6 after its delay.
    if (swings) tween.SetLoops(type == AnimationType::Loop ? Tween::kForever : 2, LoopType::Yoyo);
  }

  SceneObject& object;
  AnimationType type;
  bool isInstant;
  std::string_view id;
};

}  // namespace

RestingPose RestingPose::Of(SceneObject& object) {
  // Does not add a group; an object without one counts as fully opaque.
  const CanvasGroup* group = object.Find<CanvasGroup>();
  return {Vec3(object.GetOrAdd<RectTransform>().AnchoredPosition(), 0),
          AnglesNear(object.LocalEuler(), Vec3(0)), object.LocalScale(), group ? group->alpha : 1};
}

void UIAnimator::Play(SceneObject& object, const Anim& anim, bool instantAction, std::string_view id) {
  const PartPlayer player{object, anim.animationType, instantAction, id};
  // Matters for rotation and scale only, as MoveTarget goes by the direction.
  const bool isRelative = IsRelative(anim.animationType);
  const Ref<RectTransform> rect = object.GetOrAdd<RectTransform>();
  const Ref<CanvasGroup> group = object.GetOrAdd<CanvasGroup>();
  auto& [moving, rotating, scaling, fading] = _tweens;

  const Vec2 position = rest.startPosition;
  player.Play<Vec2>(moving, anim.move, {rect->AnchoredPosition(), position, MoveTarget(anim.move, position)},
                    [rect](Vec2 value) { rect->SetAnchoredPosition(value); });

  // With a rest of 15 degrees and a target of 90, State ends at 105, while In starts at 90.
  const Vec3 angles = anim.rotate.target + (isRelative ? rest.startRotation : Vec3(0));
  player.Play<Vec3>(rotating, anim.rotate,
                    {AnglesNear(object.LocalEuler(), rest.startRotation), rest.startRotation, angles},
                    [&object](Vec3 value) { object.SetLocalEuler(value); });

  // With a resting scale of 2 and a target of 1.1, Punch swings to 2.2, while In starts at 1.1.
  const Vec3 scale = anim.scale.target * (isRelative ? rest.startScale : Vec3(1));
  player.Play<Vec3>(scaling, anim.scale, {object.LocalScale(), rest.startScale, scale},
                    [&object](Vec3 value) { object.SetLocalScale(value); });

  // The alpha target is taken as it is for every type. The clamp holds it within 0 to 1 when a
  // curve overshoots.
  player.Play<float>(fading, anim.fade, {group->alpha, rest.startAlpha, anim.fade.target},
                     [group](float value) { group->alpha = Clamp01(value); });
}

void UIAnimator::Stop() {
  for (const Tween& tween : _tweens) tween.Kill();
}

void UIAnimator::Snap(SceneObject& object) {
  // Must come first, or a running tween would overwrite the pose set below.
  Stop();
  object.GetOrAdd<RectTransform>().SetAnchoredPosition(rest.startPosition);
  object.SetLocalEuler(rest.startRotation);
  object.SetLocalScale(rest.startScale);
  object.GetOrAdd<CanvasGroup>().alpha = rest.startAlpha;
}

}  // namespace framework
