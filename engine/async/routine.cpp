/*
 * Ties a coroutine to a state that its promise, its handles and the scheduler share. A `co_await`
 * stores its wait there through `Prepare`, and `Suspend` then queues the state until the scheduler
 * resumes or destroys the coroutine. Handles never touch the coroutine itself, so they may outlive
 * it.
 */
#include "engine/async/routine.h"

#include "engine/async/routine_scheduler.h"
#include "engine/core/log.h"
#include "engine/core/systems.h"
#include "engine/core/type_name.h"

namespace engine {

bool Routine::IsRunning() const { return _state && _state->IsWanted(); }

void Routine::Stop() {
  // Just a flag, since a routine that stops itself is still running in its frame. The scheduler
  // destroys the frame when it next comes to it.
  if (_state) _state->isOver = true;
}

Routine::promise_type::promise_type(const Tracked* owner, const Component* whileEnabled)
    : _state(std::make_shared<RoutineState>()) {
  _state->owner = owner->Life();
  _state->ownerType = &typeid(*owner);
  _state->whileEnabled = whileEnabled;
  if (whileEnabled) _state->timesDisabled = whileEnabled->TimesDisabled();
}

// Reached when the body ends, because the final suspend does not hold the frame, and when the
// scheduler destroys a waiting coroutine. Handles see both as over.
Routine::promise_type::~promise_type() { _state->isOver = true; }

void Routine::promise_type::unhandled_exception() const {
  Guarded("a routine of " + TypeName(*_state->ownerType), [] { throw; });
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const Routine& other) {
  if (!other.IsRunning()) return {this, true};
  return Prepare({Wait::Kind::Condition}, [other] { return !other.IsRunning(); });
}

Routine::promise_type::Awaiter Routine::promise_type::Prepare(Wait wait, std::function<bool()> condition) {
  _state->wait = wait;
  _state->condition = std::move(condition);
  return {this, false};
}

void Routine::promise_type::Suspend(std::coroutine_handle<> coroutine) {
  _state->coroutine = coroutine;
  Use<RoutineScheduler>().Add(_state);
}

}  // namespace engine
