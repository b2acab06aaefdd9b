#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

/// A system is an object of which the running `Engine` has one: the scene, the clock, the physics world, an
/// online provider. It lives until that engine ends, so nothing carries over into the next one.
namespace engine {
namespace detail {

template <class T>
inline T* system = nullptr;

void KeepSystem(std::shared_ptr<void> owned, void (*forget)());
[[noreturn]] void ThrowMissingSystem(const std::type_info& type);

}  // namespace detail

/// Makes an `Implementation` the engine's `T`.
template <class T, class Implementation = T, class... Args>
Implementation& Provide(Args&&... args) {
  auto owned = std::make_shared<Implementation>(std::forward<Args>(args)...);
  detail::KeepSystem(owned, [] { detail::system<T> = nullptr; });
  detail::system<T> = owned.get();
  return *owned;
}

/// The engine's `T`, or null when nothing has made or provided one.
template <class T>
T* TryUse() {
  return detail::system<T>;
}

/// The engine's `T`. One that needs no arguments is made on first use; any other must have been provided.
template <class T>
T& Use() {
  if (T* system = TryUse<T>()) [[likely]] {
    return *system;
  }
  if constexpr (std::is_default_constructible_v<T>) {
    return Provide<T>();
  } else {
    detail::ThrowMissingSystem(typeid(T));
  }
}

/// The span in which systems exist. They end with it, the youngest first.
class SystemScope {
 public:
  SystemScope();
  SystemScope(const SystemScope&) = delete;
  SystemScope& operator=(const SystemScope&) = delete;
  ~SystemScope();
};

}  // namespace engine
