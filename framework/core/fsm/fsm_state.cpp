/*
 * Keeps the actions of a state and the destinations of its events. Constructing an action
 * registers it with its owner, and events sent to a state are passed on to its machine, which
 * looks up the transition here.
 */
#include "framework/core/fsm/fsm_state.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "framework/core/fsm/fsm.h"

namespace framework {

// The owner must be set before the call, since AddAction compares it with the state.
FSMAction::FSMAction(FSMState& owner) : _owner(owner) { owner.AddAction(*this); }

void FSMState::AddTransition(int id, FSMState& destinationState) {
  if (!_transitionMap.try_emplace(id, destinationState).second) {
    Log::Error("state {0} already contains transition for {1}", _id, id);
  }
}

FSMState* FSMState::GetTransition(int eventId) const {
  const auto found = _transitionMap.find(eventId);
  return found == _transitionMap.end() ? nullptr : found->second.Get();
}

void FSMState::SendEvent(int eventId) { _owner.SendEvent(eventId); }

void FSMState::AddAction(FSMAction& action) {
  // An action listed twice would run twice for each call.
  if (std::ranges::count(_actions, &action, &Ref<FSMAction>::Get) > 0) {
    return Log::Warning("This state already contains {}", TypeName(typeid(action)));
  }
  if (action.Owner().Get() != this) Log::Warning("This state doesn't own {}", TypeName(typeid(action)));
  _actions.emplace_back(action);
}

}  // namespace framework
