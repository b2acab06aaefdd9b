/*
 * Puts hand-made SDL events through SDL's own queue and checks what Input, Application and Window
 * make of them. Deliver pushes one event, polls the window and then steps a frame, so the effects
 * can be read as soon as it returns.
 */
#include <SDL.h>

#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "tests/support/picture_test.h"

namespace engine {
namespace {

class WindowTest : public PictureTest {
 protected:
  void Deliver(SDL_Event event) {
    SDL_PushEvent(&event);
    Use<Window>().PollEvents();
    Step();
  }
};

// SDL measures from the top: the finger at (0.25, 0.1) of a 320 by 200 window is (80, 180) from
// the bottom left, and the mouse's y of 190 becomes 10.
TEST_F(WindowTest, FingersAndTheMouseArriveInPixelsFromTheBottomLeft) {
  Deliver({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.25f, .y = 0.1f}});
  Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .x = 300, .y = 190}});
  const auto touches = Use<Input>().Touches();
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_LT(Distance(touches[0].position, {80, 180}), 1);
  EXPECT_LT(Distance(touches[1].position, {300, 10}), 1);
}

TEST_F(WindowTest, LosingTheFocusPausesAndLetsGoOfKeysAndClosingQuits) {
  Deliver({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_W}}});
  EXPECT_TRUE(Use<Input>().IsHeld(Key::W));
  Deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_TRUE(Use<Application>().IsPaused());
  // No key-up event has come; losing the focus alone releases W.
  EXPECT_FALSE(Use<Input>().IsHeld(Key::W));
  Deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
  EXPECT_FALSE(Use<Application>().IsPaused());

  EXPECT_FALSE(Use<Window>().IsQuitRequested());
  Deliver({.type = SDL_QUIT});
  EXPECT_TRUE(Use<Window>().IsQuitRequested());
}

}  // namespace
}  // namespace engine
