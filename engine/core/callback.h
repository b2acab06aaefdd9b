#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

/// A call to be made later, which does nothing once its owner is destroyed. Write `{this, &Chest::Open}` or
/// `{this, [this] { ... }}`, and `{}` for none.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(const Tracked* owner, std::function<void(Args...)> call)
      : _owner(owner->Life()), _call(std::move(call)) {}

  template <class Owner, class Base, class Result, class... Params>
  Callback(Owner* owner, Result (Base::*method)(Params...))
      : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

  explicit operator bool() const { return _call && _owner.IsAlive(); }

  void operator()(Args... args) const {
    if (*this) _call(args...);
  }

 private:
  Lifeline _owner;
  std::function<void(Args...)> _call;
};

}  // namespace engine
