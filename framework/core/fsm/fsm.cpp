/*
 * Runs a state machine by passing enter, update, exit and destroy calls to the actions of a state.
 * An event is looked up in the current state, and a destination leads to the exit actions of the
 * old state, the switch, and then the enter actions of the new one. Until a state is started,
 * events only log a warning and updates do nothing.
 */
#include "framework/core/fsm/fsm.h"

#include <utility>

#include "engine/core/log.h"

namespace framework {
namespace {

void Run(FSMAction& action, StateActionType type, float dt) {
  switch (type) {
    case StateActionType::OnEnter: return action.OnEnter();
    case StateActionType::OnExit: return action.OnExit();
    case StateActionType::OnUpdate: return action.OnUpdate(dt);
    case StateActionType::OnFixUpdate: return action.OnFixUpdate(dt);
    case StateActionType::OnDestroy: return action.OnDestroy();
  }
}

}  // namespace

FSMState* FSM::AddState(int id) {
  // The state is built inside the map, whose entries don't move, so pointers to states stay valid
  // as more are added.
  const auto [entry, isNew] = _stateMap.try_emplace(id, id, *this);
  if (isNew) return &entry->second;
  Log::Warning("The FSM already contains: {}", id);
  return nullptr;
}

void FSM::Start(int stateId) {
  const auto found = _stateMap.find(stateId);
  if (found == _stateMap.end()) return Log::Warning("The FSM doesn't contain: {}", stateId);
  ChangeToState(found->second);
}

void FSM::ChangeToState(FSMState& state) {
  if (_currentState) ExitState(*_currentState);
  // The switch comes between exit and enter: exit actions still see the old state as current, and
  // enter actions see the new one.
  _previousState = std::exchange(_currentState, &state);
  EnterState(state);
}

void FSM::SendEvent(int eventId) {
  if (!_currentState) return Log::Warning("The FSM {} has no current state for event {}", _name, eventId);
  FSMState* destination = ResolveTransition(eventId);
  if (!destination) return Log::Warning("The current state has no transition for event {}", eventId);
  ChangeToState(*destination);
}

FSMState* FSM::ResolveTransition(int eventId) const {
  return _currentState ? _currentState->GetTransition(eventId) : nullptr;
}

void FSM::ProcessStateAction(const FSMState* state, StateActionType type, float dt) {
  if (!state) return;
  const FSMState* const current = _currentState;
  // Looping over a copy lets an action add others to the state without upsetting the loop.
  for (const Ref<FSMAction>& action : std::vector(state->GetActions())) {
    if (_currentState != current) return;
    if (action) Run(*action, type, dt);
  }
}

}  // namespace framework
