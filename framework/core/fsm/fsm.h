#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/core/fsm/fsm_state.h"

namespace framework {

enum class StateActionType : std::uint8_t { OnEnter = 1, OnExit, OnUpdate, OnFixUpdate, OnDestroy };

/// A state machine whose states and events are numbers. Its owner drives it.
class FSM {
 public:
  explicit FSM(std::string name) : _name(std::move(name)) {}
  FSM(const FSM&) = delete;
  FSM& operator=(const FSM&) = delete;

  const std::string& Name() const { return _name; }

  /// Null when the id is taken.
  FSMState* AddState(int id);
  void Start(int stateId);
  void ChangeToState(FSMState& state);
  /// These two run the state's actions, and change nothing.
  void EnterState(FSMState& state) { ProcessStateAction(&state, StateActionType::OnEnter); }
  void ExitState(FSMState& state) { ProcessStateAction(&state, StateActionType::OnExit); }

  void Update(float dt) { ProcessStateAction(_currentState, StateActionType::OnUpdate, dt); }
  void FixUpdate(float dt) { ProcessStateAction(_currentState, StateActionType::OnFixUpdate, dt); }
  void Destroy() { ProcessStateAction(_currentState, StateActionType::OnDestroy); }

  void SendEvent(int eventId);
  /// Where the event leads from the current state, or null.
  FSMState* ResolveTransition(int eventId) const;

  /// 0 when there is none.
  int GetCurrentState() const { return _currentState ? _currentState->GetId() : 0; }
  int GetPreviousState() const { return _previousState ? _previousState->GetId() : 0; }

 private:
  /// Stops as soon as an action has changed the current state.
  void ProcessStateAction(const FSMState* state, StateActionType type, float dt = 0);

  std::string _name;
  std::map<int, FSMState> _stateMap;
  FSMState* _currentState = nullptr;
  FSMState* _previousState = nullptr;
};

}  // namespace framework
