#pragma once

#include "content/prelude.h"
#include "game/fwd.h"

namespace content {

/// Adds what is always on screen: the joystick and the touch field, the buttons and counters, the info bar,
/// and the coins and cups that fly to it.
void BuildHud(UIMainManager& ui);

}  // namespace content
