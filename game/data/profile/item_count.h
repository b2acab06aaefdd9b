#pragma once

#include <algorithm>

#include "engine/core/saturate.h"
#include "game/data/game_events.h"

namespace game {

/// Adds to a count of things held, which stops at 0, and raises an `Event` with the result.
template <class Event>
void ChangeItemCount(int& count, int value) {
  count = std::max(0, SaturatingAdd(count, value));
  Events().Raise(Event(count));
}

}  // namespace game
