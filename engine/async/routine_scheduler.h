#pragma once

#include <memory>
#include <vector>

#include "engine/async/routine.h"

namespace engine {

/// What a routine, its handles and the scheduler share.
struct RoutineState {
  /// Whether it has neither ended nor lost its reason to go on.
  bool IsWanted() const {
    return !isOver && owner.IsAlive() && !wait.token.IsCancelled() &&
           (!whileEnabled || whileEnabled->TimesDisabled() == timesDisabled);
  }

  std::coroutine_handle<> coroutine;
  Lifeline owner;
  const std::type_info* ownerType = nullptr;
  const Component* whileEnabled = nullptr;
  std::uint32_t timesDisabled = 0;
  bool isOver = false;

  Wait wait;
  std::function<bool()> condition;
  std::uint64_t firstFrame = 0;
  double deadline = 0;
  /// By how much the last timed wait ended late. The next is shorter by that, so repeated waits do not drift.
  double lateness = 0;
};

/// Keeps the waiting routines and resumes those that are due, in the order in which they began to wait.
class RoutineScheduler {
 public:
  ~RoutineScheduler() { Clear(); }

  void Add(std::shared_ptr<RoutineState> routine);
  void ResumeDue() { Resume(_waiting); }
  void ResumeAtEndOfFrame() { Resume(_waitingForEndOfFrame); }
  /// Drops every routine without resuming it.
  void Clear();

  std::size_t Count() const { return _waiting.size() + _waitingForEndOfFrame.size(); }

 private:
  using Queue = std::vector<std::shared_ptr<RoutineState>>;

  void Resume(Queue& queue);

  Queue _waiting;
  Queue _waitingForEndOfFrame;
};

}  // namespace engine
