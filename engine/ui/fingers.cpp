/*
 * Stages taps, drags and key presses by changing the input and playing frames in between, so that
 * a press and its release do not fall in the same frame. Touches share one finger, which is lifted
 * before a method returns, so gestures follow one another without overlapping.
 */
#include "engine/ui/fingers.h"

#include "engine/core/systems.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

constexpr int kFinger = 7;
constexpr int kDragFrames = 8;
constexpr int kFramesToRest = 8;
constexpr int kMostDrags = 100;

}  // namespace

void Fingers::TapAt(Vec2 screenPoint) const {
  Use<Input>().PressFinger(kFinger, screenPoint);
  _playFrame();
  Use<Input>().LiftFinger(kFinger, screenPoint);
  _playFrame();
}

bool Fingers::Tap(const SceneObject& object) const {
  const std::optional<Vec2> point = ReachablePoint(object);
  if (point) TapAt(*point);
  return point.has_value();
}

void Fingers::Drag(Vec2 from, Vec2 to, int restFrames) const {
  Use<Input>().PressFinger(kFinger, from);
  _playFrame();
  for (int frame = 1; frame <= kDragFrames + restFrames; ++frame) {
    Use<Input>().MoveFinger(kFinger, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    _playFrame();
  }
  Use<Input>().LiftFinger(kFinger, to);
  _playFrame();
}

bool Fingers::ScrollTo(const SceneObject& object) const {
  const auto* view = object.FindInParents<ScrollView>();
  // An object that can already be reached needs neither a drag nor a scroll view. The limit ends
  // the search for one that never comes into reach.
  for (int drags = 0; drags < kMostDrags && !ReachablePoint(object); ++drags) {
    const std::optional<Vec2> grip = view ? ReachablePoint(view->Object()) : std::nullopt;
    if (!grip) return false;
    const Rect viewport = RectTransform::FrameOf(&view->Object()).ScreenBounds();
    const Vec2 way = viewport.Center() - RectTransform::FrameOf(&object).ScreenBounds().Center();
    // Allows half the viewport along the scrolling axis and nothing along the other. In a viewport
    // 400 high, an object 900 off centre asks for a drag of 200.
    const Vec2 reach = viewport.Size() * (view->isHorizontal ? Vec2(0.5f, 0) : Vec2(0, 0.5f));
    Drag(*grip, *grip + glm::clamp(way, -reach, reach), kFramesToRest);
  }
  return ReachablePoint(object).has_value();
}

void Fingers::Press(Key key) const {
  Use<Input>().SetKey(key, true);
  _playFrame();
  Use<Input>().SetKey(key, false);
}

}  // namespace engine
