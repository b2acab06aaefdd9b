/*
 * Delivers an event to the listeners stored under its exact type, dropping those whose owners have
 * died.
 */
#include "framework/core/event_manager.h"

namespace framework {

int EventManager::DelegateLookupCount() const {
  int count = 0;
  for (const auto& [type, chain] : _delegates) {
    for (const Listener& listener : chain) count += listener.owner.IsAlive();
  }
  return count;
}

void EventManager::DropOrphans(std::vector<Listener>& chain) {
  std::erase_if(chain, [](const Listener& listener) { return !listener.owner.IsAlive(); });
}

void EventManager::Deliver(std::type_index type, const GameEvent& event) {
  const auto entry = _delegates.find(type);
  if (entry == _delegates.end()) return;
  DropOrphans(entry->second);
  // A copy, because listeners may subscribe and leave meanwhile.
  for (const std::vector<Listener> chain = entry->second; const Listener& listener : chain) {
    // Checked again before each call, because an earlier listener may have destroyed this owner. A
    // listener removed meanwhile is still called from the copy while its owner lives.
    if (listener.owner.IsAlive()) listener.call(event);
  }
}

}  // namespace framework
