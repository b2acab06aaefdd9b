#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/systems.h"
#include "framework/framework.h"

namespace framework {

/// The base of every event.
struct GameEvent {};

/// An object that subscribes to all its events, and leaves them, in one place each.
class IEventHandler {
 public:
  virtual ~IEventHandler() = default;
  virtual void SubscribeEvents() = 0;
  virtual void UnsubscribeEvents() = 0;
};

/// The event bus. A listener is a method of a `Tracked` object, and ends with that object.
class EventManager {
 public:
  static EventManager& Instance() { return Use<EventManager>(); }

  /// `method` takes a `const Event&`, or nothing. A listener that is there already keeps its place.
  template <std::derived_from<GameEvent> Event, class Owner, class Method>
  void AddListener(Owner* owner, Method method) {
    std::vector<Listener>& chain = _delegates[typeid(Event)];
    for (const Listener& listener : chain) {
      if (listener.Is(*owner, method)) return;
    }
    DropOrphans(chain);
    chain.push_back({owner->Life(), method, [owner, method]([[maybe_unused]] const GameEvent& event) {
                       if constexpr (std::is_invocable_v<Method, Owner*>) {
                         (owner->*method)();
                       } else {
                         (owner->*method)(static_cast<const Event&>(event));
                       }
                     }});
  }

  template <std::derived_from<GameEvent> Event, class Method>
  void RemoveListener(const Tracked* owner, Method method) {
    const auto entry = _delegates.find(typeid(Event));
    if (entry == _delegates.end()) return;
    std::erase_if(entry->second, [&](const Listener& listener) { return listener.Is(*owner, method); });
    if (entry->second.empty()) _delegates.erase(entry);
  }

  /// Calls those who listen for exactly this class at this moment, in the order in which they subscribed.
  template <std::derived_from<GameEvent> Event>
  void Raise(const Event& event) {
    static_assert(!std::same_as<Event, GameEvent>, "raise an event as its own class");
    Deliver(typeid(Event), event);
  }

  void RemoveAllListener() { _delegates.clear(); }
  /// The number of listeners whose objects are alive.
  int DelegateLookupCount() const;

 private:
  using EventDelegate = std::function<void(const GameEvent&)>;

  struct Listener {
    template <class Method>
    bool Is(const Tracked& otherOwner, Method otherMethod) const {
      const Method* own = std::any_cast<Method>(&method);
      return owner == otherOwner.Life() && own && *own == otherMethod;
    }

    Lifeline owner;
    std::any method;
    EventDelegate call;
  };

  static void DropOrphans(std::vector<Listener>& chain);
  void Deliver(std::type_index type, const GameEvent& event);

  std::unordered_map<std::type_index, std::vector<Listener>> _delegates;
};

}  // namespace framework
