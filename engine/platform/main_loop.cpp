#include "engine/platform/main_loop.h"

#include <chrono>
#include <optional>
#include <thread>

#include "engine/assets/json.h"
#include "engine/core/fault_filter.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// The longest sleep while out of focus, and so the longest that a signal waits for its answer.
constexpr float kIdleSeconds = 0.25f;

/// Zero when the frame rate is not capped.
SteadyClock::duration FrameDuration() {
  const int rate = Use<Application>().targetFrameRate;
  return rate > 0 ? SteadyClock::duration(std::chrono::seconds(1)) / rate : SteadyClock::duration::zero();
}

/// Keeps the first broken asset that a hook, a routine or the drawing runs into. What fails after it is only
/// its consequence, and is not written.
struct BrokenAssetWatch {
  BrokenAssetWatch() {
    Provide<FaultFilter>().takes = [](const std::exception& error) {
      std::optional<DataError>& first = Use<BrokenAssetWatch>().found;
      if (const auto* broken = dynamic_cast<const DataError*>(&error); broken && !first) first = *broken;
      return first.has_value();
    };
  }

  std::optional<DataError> found;
};

bool IsOutOfFocus() { return Use<Application>().IsPausedBy(PauseReason::OutOfFocus); }

}  // namespace

void RunMainLoop(Engine& engine, Window& window) {
  const std::optional<DataError>& brokenAsset = Use<BrokenAssetWatch>().found;
  SteadyClock::time_point lastFrame = SteadyClock::now();
  SteadyClock::time_point due = lastFrame;
  while (!brokenAsset) {
    const bool wasIdle = IsOutOfFocus();
    window.PollEvents(wasIdle ? kIdleSeconds : 0);
    if (window.IsQuitRequested()) break;

    const SteadyClock::time_point now = SteadyClock::now();
    // The game does not catch up on the sleep that the focus has just ended.
    if (wasIdle && !IsOutOfFocus()) lastFrame = now - FrameDuration();
    Use<Renderer>().isDrawing = !IsOutOfFocus() || window.IsStale();
    engine.Step(std::chrono::duration<float>(now - lastFrame).count());
    lastFrame = now;

    // Counting from when a frame was due keeps the rate exact; a late frame starts the count anew.
    due = std::max(due + FrameDuration(), SteadyClock::now());
    std::this_thread::sleep_until(due);
  }
  engine.Quit();
  if (brokenAsset) throw *brokenAsset;
}

}  // namespace engine
