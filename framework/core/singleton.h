#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "framework/framework.h"

namespace framework {

/// What a singleton class says about itself:
/// `static constexpr SingletonAttribute kSingleton{"GameManager", true};`
struct SingletonAttribute {
  /// The `Template` in `Resources` from which an instance can be built; empty when there is none.
  std::string_view Name;
  /// Whether the instance outlives its scene.
  bool IsDontDestroy = false;
};

/// Names the template of a class that is not a singleton.
struct PrefabAttribute {
  std::string_view Name;
  bool Persistent = false;
};

namespace detail {

/// Destroys all copies but the first.
void KeepFirstSingleton(const std::vector<Ref<Component>>& copies, const std::type_info& type,
                        std::optional<SingletonAttribute> attribute);
/// A copy of the attribute's template, or null after logging why there is none.
SceneObject* BuildSingleton(const std::type_info& type, std::optional<SingletonAttribute> attribute);

}  // namespace detail

/// Gives the deriving class `T` one live instance. A later copy destroys its own object.
template <class T>
class Singleton : public Component {
 public:
  /// Null before the instance has been created and after it has been destroyed.
  static T* Instance() { return static_cast<T*>(_instance.Get()); }

 protected:
  /// Sets up the instance that is kept, right after it is registered.
  virtual void Init() = 0;

  void OnCreate() override {
    GetInstance();
    if (_instance == this) {
      Init();
    } else {
      Object().Destroy();
    }
  }

  /// Registers the first active copy in the scene, or else one built from the attribute's template.
  static void GetInstance() {
    if (_instance) return;
    const std::vector<Ref<T>> copies = Use<Scene>().FindAll<T>();
    if (!copies.empty()) {
      _instance = copies.front();
      detail::KeepFirstSingleton({copies.begin(), copies.end()}, typeid(T), Attribute());
    } else if (const SceneObject* built = detail::BuildSingleton(typeid(T), Attribute())) {
      _instance = built->Find<T>();
    }
  }

 private:
  static std::optional<SingletonAttribute> Attribute() {
    if constexpr (requires { T::kSingleton; }) {
      return T::kSingleton;
    } else {
      return std::nullopt;
    }
  }

  static inline Ref<Component> _instance;
};

/// The base of singletons that hold data assets. Scenes are built by code, so it needs nothing more.
template <class T>
class SerializedSingleton : public Singleton<T> {};

}  // namespace framework
