#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>

#include "engine/core/enum.h"

namespace engine {

/// The places in a frame at which systems work, in their order. `Engine::Step` shows what lies between them.
/// Input, Online, Audio and Draw also run while the application is paused; Physics runs once per fixed step.
NAMED_ENUM(Phase, std::uint8_t, Input, Online, Physics, Tweens, Agents, Animation, Canvas, Audio, Draw);

/// What runs in each phase. A system adds its work as it is made.
class FramePhases {
 public:
  void Add(Phase phase, std::function<void()> work);
  void Run(Phase phase);

 private:
  // A deque, because running work may make a system that adds more.
  std::array<std::deque<std::function<void()>>, enumCount<Phase>> _work;
};

}  // namespace engine
