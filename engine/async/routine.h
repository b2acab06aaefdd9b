#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/async/cancellation.h"
#include "engine/scene/component.h"

namespace engine {

/// What a routine waits for: `co_await Seconds(1)`. When its token is cancelled, the routine ends at this
/// wait. A wait has no result on purpose: g++ 12 miscompiles a `co_await` in the condition of an `if` or a
/// `while`.
struct Wait {
  enum class Kind : std::uint8_t { Frames, GameSeconds, RealSeconds, EndOfFrame, Condition };

  Kind kind = Kind::Frames;
  float amount = 1;
  CancellationToken token;
};

constexpr Wait NextFrame(CancellationToken token = {}) { return {Wait::Kind::Frames, 1, token}; }
constexpr Wait Frames(int count, CancellationToken token = {}) {
  return {Wait::Kind::Frames, static_cast<float>(count), token};
}
/// Game time. Like every wait but `EndOfFrame`, it ends in the next frame at the earliest.
constexpr Wait Seconds(float seconds, CancellationToken token = {}) {
  return {Wait::Kind::GameSeconds, seconds, token};
}
constexpr Wait RealSeconds(float seconds, CancellationToken token = {}) {
  return {Wait::Kind::RealSeconds, seconds, token};
}
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Waits for a condition, which is tested once a frame from the next frame on.
template <class Condition>
struct Until {
  static_assert(std::is_trivially_copyable_v<Condition>,
                "g++ 12 destroys the captures of a lambda in a co_await twice: capture by reference");

  explicit Until(Condition condition, CancellationToken token = {}) : condition(condition), token(token) {}

  Condition condition;
  CancellationToken token;
};

struct RoutineState;

/// A coroutine that runs at once up to its first wait and is then resumed by the frame loop.
///
/// Its owner is the object whose method it is, or the first parameter of a free function; it is never resumed
/// after that owner is destroyed. Take the other parameters by value. The returned handle may be dropped,
/// kept to stop the routine, or awaited by another routine.
class Routine {
 public:
  class promise_type;

  Routine() = default;

  bool IsRunning() const;
  /// It is not resumed again. A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  explicit Routine(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

  std::shared_ptr<RoutineState> _state;
};

class Routine::promise_type {
 public:
  /// Suspends the coroutine and hands it to the scheduler.
  struct Awaiter {
    bool await_ready() const { return isOver; }
    void await_suspend(std::coroutine_handle<> coroutine) const { promise->Suspend(coroutine); }
    void await_resume() const {}

    promise_type* promise;
    bool isOver;
  };

  // The owner's type is deduced, because g++ 12 does not convert `*this` to a base class here.
  template <class Owner, class... Args>
  explicit promise_type(Owner& owner, const Args&...) : promise_type(&owner, nullptr) {}
  ~promise_type();

  Routine get_return_object() const { return Routine(_state); }
  std::suspend_never initial_suspend() const { return {}; }
  std::suspend_never final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() const;

  Awaiter await_transform(Wait wait) { return Prepare(wait, nullptr); }
  Awaiter await_transform(const Routine& other);
  template <class Condition>
  Awaiter await_transform(const Until<Condition>& until) {
    return Prepare({Wait::Kind::Condition, 0, until.token}, until.condition);
  }

 protected:
  promise_type(const Tracked* owner, const Component* whileEnabled);

 private:
  Awaiter Prepare(Wait wait, std::function<bool()> condition);
  void Suspend(std::coroutine_handle<> coroutine);

  std::shared_ptr<RoutineState> _state;
};

/// A routine of a component that also stops, for good, when the component is disabled or deactivated.
class EnabledRoutine : public Routine {
 public:
  struct promise_type : Routine::promise_type {
    template <class Owner, class... Args>
    explicit promise_type(Owner& owner, const Args&...) : Routine::promise_type(&owner, &owner) {}
    EnabledRoutine get_return_object() const { return {Routine::promise_type::get_return_object()}; }
  };
};

}  // namespace engine
