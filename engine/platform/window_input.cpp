/*
 * Translates SDL events into calls on Input. FeedInput picks the route by event type: keys go
 * through FeedKey and touches through FeedFinger. Mouse buttons and motion act as one more finger,
 * numbered kMouseFinger. Every position is first made a share of the window and then turned by
 * ToPixels into screen pixels counted from the bottom left.
 */
#include "engine/platform/window_input.h"

#include <SDL.h>

#include "engine/core/systems.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

/// By their place on the keyboard, so that WASD is a cross on every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},       {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},       {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_DOWN, Key::Down}, {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_E, Key::E},       {SDL_SCANCODE_Q, Key::Q},           {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_H, Key::H},       {SDL_SCANCODE_ESCAPE, Key::Escape},
};

/// From shares of the window, counted from its top left.
Vec2 ToPixels(Vec2 share) { return Vec2(share.x, 1 - share.y) * Use<Screen>().Size(); }

void FeedKey(const SDL_KeyboardEvent& event) {
  for (const auto& [scancode, key] : kKeys) {
    // Holding a key makes the system send repeated presses, which are not new ones.
    if (scancode == event.keysym.scancode && !event.repeat)
      Use<Input>().SetKey(key, event.state == SDL_PRESSED);
  }
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
  auto& input = Use<Input>();
  // The system's numbers grow without end; ours stay clear of the mouse's.
  const int finger = static_cast<std::uint64_t>(event.fingerId) % Input::kMouseFinger;
  const Vec2 position = ToPixels({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) input.PressFinger(finger, position);
  if (event.type == SDL_FINGERMOTION) input.MoveFinger(finger, position);
  if (event.type == SDL_FINGERUP) input.LiftFinger(finger, position);
}

}  // namespace

void FeedInput(const SDL_Event& event, Vec2 windowSize) {
  auto& input = Use<Input>();
  // Half a unit is added to aim at the middle of the mouse's unit. With a window of 640x360 on a
  // screen of 1280x720, the top left unit (0, 0) becomes (1, 719).
  const auto at = [&](int x, int y) { return ToPixels((Vec2(x, y) + 0.5f) / windowSize); };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FeedKey(event.key);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FeedFinger(event.tfinger);
    case SDL_MOUSEBUTTONDOWN:
      return input.PressFinger(Input::kMouseFinger, at(event.button.x, event.button.y));
    case SDL_MOUSEBUTTONUP: return input.LiftFinger(Input::kMouseFinger, at(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      // Motion counts only while a button is held, as a finger that is not down has nothing to
      // drag.
      if (event.motion.state != 0) input.MoveFinger(Input::kMouseFinger, at(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEWHEEL:
      return input.TurnWheel(event.wheel.preciseY, at(event.wheel.mouseX, event.wheel.mouseY));
  }
}

}  // namespace engine
