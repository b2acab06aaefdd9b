#pragma once

#include <functional>

#include "engine/async/routine.h"
#include "engine/core/math.h"
#include "game/fwd.h"

namespace game {

/// How a bot or a vehicle takes a hit: it slides away from the attacker, along the ground.
struct Shove {
  /// Along the ground, from one position toward another; zero when they coincide.
  static Vec3 Direction(Vec3 from, Vec3 to) { return Normalized(Flat(to - from)); }

  /// Hands `move` one frame's part of the way at a time, so that walls can have their say.
  static Routine Play(const Tracked& owner, Vec3 way, float seconds, std::function<void(Vec3)> move,
                      CancellationToken token = {});
};

}  // namespace game
