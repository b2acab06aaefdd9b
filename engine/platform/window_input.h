#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace engine {

/// Passes a touch, mouse or key event on to `Input`, and ignores any other. `windowSize` is in the units of
/// the mouse, which on a dense display are larger than pixels.
void FeedInput(const SDL_Event& event, Vec2 windowSize);

}  // namespace engine
