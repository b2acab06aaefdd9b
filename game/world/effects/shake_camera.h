#pragma once

#include "engine/async/routine.h"
#include "engine/core/callback.h"
#include "game/fwd.h"

namespace game {

/// Jolts its object about for a while.
class ShakeCamera : public Component {
 public:
  /// Replaces a running shake, which then neither puts the object back nor calls its `end`.
  Routine StartShake(float duration, float magnitude, Callback<> start, Callback<> end);

 private:
  CancellationSource cts;
};

}  // namespace game
