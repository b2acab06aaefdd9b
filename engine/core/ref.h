#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

/// Stands for one life of one `Tracked` object, and tells whether that life still lasts.
class Lifeline {
 public:
  Lifeline() = default;

  bool IsAlive() const { return _generation != 0 && generations[_slot] == _generation; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Tracked;

  static Lifeline Begin();
  void End() const;

  static inline constinit std::vector<std::uint32_t> generations;
  static inline constinit std::vector<std::uint32_t> freeSlots;

  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

/// Base of everything that a `Ref` can point at, or that can own routines, tweens and listeners.
class Tracked {
 public:
  Tracked() : _life(Lifeline::Begin()) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { Expire(); }

  Lifeline Life() const { return _life; }

 protected:
  /// Empties every `Ref` to this object before its memory goes.
  void Expire() { _life.End(); }

 private:
  Lifeline _life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// A stored reference that reads as empty once its target is destroyed. Dereferencing an empty one throws.
/// `T` is a `Tracked` class, or an interface that one implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : _target(target) {
    if (target) _life = LifeOf(*target);
  }

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The target, or null.
  T* Get() const { return _life.IsAlive() ? _target : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_life.IsAlive()) ThrowEmptyRef(typeid(Ref));
    return _target;
  }

  explicit operator bool() const { return _life.IsAlive(); }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  static Lifeline LifeOf(U& target) {
    if constexpr (std::is_base_of_v<Tracked, U>) {
      return static_cast<const Tracked&>(target).Life();
    } else {
      return dynamic_cast<const Tracked&>(target).Life();
    }
  }

  T* _target = nullptr;
  Lifeline _life;
};

}  // namespace engine
