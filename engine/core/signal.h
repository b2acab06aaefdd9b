#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
namespace detail {

/// Counts the listeners of all signals, which lets a long run show that none leak.
struct CountedListener {
  static inline std::size_t count = 0;
  CountedListener() { ++count; }
  CountedListener(const CountedListener&) = delete;
  ~CountedListener() { --count; }
};

}  // namespace detail

inline std::size_t SignalListenerCount() { return detail::CountedListener::count; }

/// Calls its listeners in the order in which they connected. A listener ends with its owner.
template <class... Args>
class Signal {
 public:
  void Connect(const Tracked* owner, std::function<void(Args...)> call) {
    std::erase_if(_listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
    _listeners.push_back(std::make_shared<Listener>(owner->Life(), std::move(call)));
  }

  template <class Owner, class Base, class Result, class... Params>
  void Connect(Owner* owner, Result (Base::*method)(Params...)) {
    Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Removes every listener of one owner.
  void Disconnect(const Tracked* owner) {
    std::erase_if(_listeners, [&](const auto& listener) { return listener->owner == owner->Life(); });
  }

  void Clear() { _listeners.clear(); }

  /// Calls those who listen at this moment; they may connect and disconnect meanwhile.
  void Emit(Args... args) const {
    for (const auto listeners = _listeners; const auto& listener : listeners) {
      if (listener->owner.IsAlive()) listener->call(args...);
    }
  }

 private:
  struct Listener : detail::CountedListener {
    Listener(Lifeline owner, std::function<void(Args...)> call) : owner(owner), call(std::move(call)) {}
    Lifeline owner;
    std::function<void(Args...)> call;
  };

  std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace engine
