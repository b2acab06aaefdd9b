/*
 * Throws random input, pauses, slow frames, screen sizes and provider faults at the running game.
 * Act counts frames, now and then picks a habit by weight, then runs whatever in _agenda has
 * fallen due. Habits act at once or put steps off with Later, whose delays are counted in calls of
 * Act, so nothing pending happens unless Act keeps being called. Wake sets how often habits
 * strike; Calm drops what is pending and resets input, pause and faults.
 */
#include "tools/playtest/soak/monkey.h"

#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_stack.h"
#include "standins/standins.h"

namespace playtest {
namespace {

// Wake takes one of these as the average gap between actions: 4 is about one action in four
// frames, 300 one in three hundred.
constexpr std::array kFramesPerAction{4, 9, 30, 120, 300};
/// Its fingers are told from the pilot's and from the mouse by their numbers.
constexpr int kFirstFinger = 2000;

standins::Faults& Faults() { return Use<standins::Standins>().settings.faults; }

}  // namespace

void Monkey::Act() {
  struct Habit {
    int weight;
    void (Monkey::*act)();
  };
  // The weights add up to 100, the range of the roll in Act, so each roll finds a habit. A roll of
  // 40 loses 36 to Tap, then 8 to Hitch, which takes it below zero, so Hitch acts.
  static constexpr std::array<Habit, 9> kHabits{{{36, &Monkey::Tap},
                                                 {8, &Monkey::Hitch},
                                                 {18, &Monkey::DoubleTap},
                                                 {10, &Monkey::TapTwoAtOnce},
                                                 {12, &Monkey::Drag},
                                                 {11, &Monkey::PressKey},
                                                 {2, &Monkey::Pause},
                                                 {2, &Monkey::Resize},
                                                 {1, &Monkey::SetFaults}}};

  ++_frame;
  if (_framesPerAction > 0 && _dice.OneIn(_framesPerAction)) {
    int roll = _dice.Roll(100);
    const auto habit =
        std::ranges::find_if(kHabits, [&](const Habit& each) { return (roll -= each.weight) < 0; });
    (this->*habit->act)();
    ++_actionCount;
  }
  while (!_agenda.empty() && _agenda.begin()->first <= _frame) _agenda.extract(_agenda.begin()).mapped()();
  // Set again on each call, because SetFaults, its delayed reset and Calm all overwrite the flag.
  if (!hasCredit) Faults().failedPurchase = true;
}

void Monkey::Wake() { _framesPerAction = _dice.Pick(kFramesPerAction); }

void Monkey::Calm() {
  _framesPerAction = 0;
  // Pending lifts, key releases, resumes and fault resets are lost with the agenda, so the lines
  // below do their work at once.
  _agenda.clear();
  Use<Input>().ReleaseAll();
  Use<Application>().SetPaused(PauseReason::OutOfFocus, false);
  Faults() = {};
}

Vec2 Monkey::AnyPoint() { return Vec2{_dice.Roll(Use<Screen>().width), _dice.Roll(Use<Screen>().height)}; }

Vec2 Monkey::TemptingPoint() {
  // The buttons on top are the last, and the likeliest to answer.
  constexpr int kTopButtons = 6;
  std::vector<Vec2> points;
  for (const CanvasItem& item : Use<CanvasStack>().ItemsToTouch()) {
    if (!item.object->Find<Button>()) continue;
    if (const std::optional<Rect> bounds = item.VisibleBounds()) points.push_back(bounds->Center());
  }
  if (points.empty() || _dice.OneIn(6)) return AnyPoint();
  const int count = static_cast<int>(points.size());
  // With 20 points the narrow choice covers indexes 14 to 19. The min keeps the index from falling
  // below zero when there are fewer than six.
  return points[count - 1 - _dice.Roll(_dice.OneIn(3) ? std::min(count, kTopButtons) : count)];
}

void Monkey::TapAt(Vec2 point, int delayFrames) {
  const int finger = kFirstFinger + _nextFinger++;
  const int heldFrames = _dice.OneIn(12) ? _dice.Roll(90) : _dice.Roll(4);
  Later(delayFrames, [=] { Use<Input>().PressFinger(finger, point); });
  // A hold of 0 frames puts press and lift in the same frame. The multimap keeps equal keys in
  // insertion order, so the press still comes first.
  Later(delayFrames + heldFrames, [=] { Use<Input>().LiftFinger(finger, point); });
}

void Monkey::DoubleTap() {
  const Vec2 point = TemptingPoint();
  TapAt(point, 0);
  TapAt(point, _dice.Roll(12));
}

void Monkey::TapTwoAtOnce() {
  Tap();
  Tap();
}

void Monkey::Drag() {
  const int finger = kFirstFinger + _nextFinger++;
  const int frames = 2 + _dice.Roll(40);
  const Vec2 from = TemptingPoint();
  const Vec2 to = AnyPoint();
  Use<Input>().PressFinger(finger, from);
  // With 4 frames the finger stands at 0.25, 0.5, 0.75 and 1 of the way, and lifts on the fifth,
  // exactly at the end point.
  for (int frame = 1; frame <= frames; ++frame) {
    Later(frame,
          [=] { Use<Input>().MoveFinger(finger, Lerp(from, to, static_cast<float>(frame) / frames)); });
  }
  Later(frames + 1, [=] { Use<Input>().LiftFinger(finger, to); });
}

void Monkey::PressKey() {
  // Counting from 1 leaves out the key whose value is 0.
  const auto key = static_cast<Key>(1 + _dice.Roll(enumCount<Key> - 1));
  Use<Input>().SetKey(key, true);
  Later(1 + _dice.Roll(90), [=] { Use<Input>().SetKey(key, false); });
}

void Monkey::Pause() {
  Use<Input>().ReleaseAll();
  Use<Application>().SetPaused(PauseReason::OutOfFocus, true);
  Later(_dice.Roll(60), [] { Use<Application>().SetPaused(PauseReason::OutOfFocus, false); });
}

void Monkey::Hitch() {
  const float seconds = 0.03f * static_cast<float>(1 + _dice.Roll(12));
  for (int frame = _dice.Roll(10); frame >= 0; --frame)
    Later(frame, [this, seconds] { _run.Hitch(seconds); });
}

void Monkey::Resize() {
  static constexpr std::array<Screen, 7> kScreens{
      {{1280, 720}, {1024, 768}, {2560, 1080}, {640, 360}, {720, 1280}, {200, 200}, {3840, 2160}}};
  // No later step restores the old size, and Calm leaves it too; it lasts until the next Resize.
  Use<Screen>() = _dice.Pick(kScreens);
}

void Monkey::SetFaults() {
  const auto someFormats = [this] {
    std::vector<AdFormat> formats;
    std::ranges::copy_if(enumValues<AdFormat>, std::back_inserter(formats),
                         [this](AdFormat) { return _dice.OneIn(3); });
    return formats;
  };
  // Braced initializers run in the order written, so the dice are drawn in a fixed order and a
  // seed can repeat them.
  Faults() = {.offline = _dice.OneIn(4),
              .noFill = someFormats(),
              .failedDisplay = someFormats(),
              .failedPurchase = _dice.OneIn(2),
              .failedReviewRequest = _dice.OneIn(3),
              .failedReviewLaunch = _dice.OneIn(3)};
  Later(_dice.Roll(600), [] { Faults() = {}; });
}

}  // namespace playtest
