/*
 * Decides when waiting coroutines go on. `Add` turns a wait into a first frame and a deadline, and
 * `Resume` walks one queue, leaving the routines that are not due, resuming those that are and
 * destroying those no longer wanted. A resumed routine that waits again comes back through `Add`
 * as a new entry.
 */
#include "engine/async/routine_scheduler.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// Frame times are floats, so sixty sixtieths may add up to a hair under one second.
constexpr double kTolerance = 1e-5;

bool IsTimed(const Wait& wait) {
  return wait.kind == Wait::Kind::GameSeconds || wait.kind == Wait::Kind::RealSeconds;
}

double NowFor(const Wait& wait) {
  return wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now();
}

bool IsDue(RoutineState& routine) {
  if (Time::Frame() < routine.firstFrame) return false;
  if (IsTimed(routine.wait)) return NowFor(routine.wait) + kTolerance >= routine.deadline;
  if (!routine.condition) return true;
  try {
    return routine.condition();
  } catch (const std::exception& error) {
    Log::Fault("the condition of a routine", error);
    // A condition that throws ends its routine: the next pass finds it unwanted and destroys it.
    routine.isOver = true;
    return false;
  }
}

double Lateness(const RoutineState& routine) {
  if (!IsTimed(routine.wait)) return 0;
  // The lower bound matters because the tolerance can resume a routine slightly early.
  return std::clamp<double>(NowFor(routine.wait) - routine.deadline, 0, Time::kLongestFrame);
}

}  // namespace

void RoutineScheduler::Add(std::shared_ptr<RoutineState> routine) {
  const Wait& wait = routine->wait;
  if (wait.kind == Wait::Kind::EndOfFrame) {
    // Lets the wait end in the very frame in which it began.
    routine->firstFrame = 0;
    _waitingForEndOfFrame.push_back(std::move(routine));
    return;
  }
  routine->firstFrame = Time::Frame() + (wait.kind == Wait::Kind::Frames ? static_cast<int>(wait.amount) : 1);
  // A one-second wait due at 11 that ends at 11.01 leaves a lateness of 0.01, so the next one is
  // due at 11.01 + 1 - 0.01 = 12.
  routine->deadline = NowFor(wait) + wait.amount - routine->lateness;
  _waiting.push_back(std::move(routine));
}

void RoutineScheduler::Resume(Queue& queue) {
  // Routines that begin to wait during the pass join behind `count` and have their turn in the next.
  const std::size_t count = queue.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& routine = *queue[i];
    const bool isWanted = routine.IsWanted() && (!routine.whileEnabled || routine.whileEnabled->IsLive());
    if (isWanted && !IsDue(routine)) continue;
    // Leaves a null in the slot, so indices hold while `Add` appends to the same queue, and keeps
    // the state alive if the coroutine ends and its promise lets go.
    const std::shared_ptr<RoutineState> leaving = std::move(queue[i]);
    if (isWanted) {
      routine.lateness = Lateness(routine);
      routine.coroutine.resume();
    } else {
      routine.coroutine.destroy();
    }
  }
  std::erase(queue, nullptr);
}

void RoutineScheduler::Clear() {
  for (Queue* queue : {&_waiting, &_waitingForEndOfFrame}) {
    // The queue is emptied first, because destroying a coroutine runs the destructors of its
    // locals, which may reach this scheduler.
    for (const auto& routine : std::exchange(*queue, {})) routine->coroutine.destroy();
  }
}

}  // namespace engine
