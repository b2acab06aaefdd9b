#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "framework/framework.h"

namespace framework {

class FSM;
class FSMState;

/// One thing that a state does. It joins its state as it is made, and leaves when it is destroyed.
class FSMAction : public Tracked {
 public:
  explicit FSMAction(FSMState& owner);

  virtual void OnEnter() {}
  virtual void OnUpdate(float /*dt*/) {}
  virtual void OnFixUpdate(float /*dt*/) {}
  virtual void OnExit() {}
  virtual void OnDestroy() {}

  const Ref<FSMState>& Owner() const { return _owner; }

 private:
  Ref<FSMState> _owner;
};

/// A state's actions, in the order in which they were added, and the events that lead out of it.
class FSMState : public Tracked {
 public:
  FSMState(int id, FSM& owner) : _id(id), _owner(owner) {}

  int GetId() const { return _id; }

  /// The first destination of an event stays.
  void AddTransition(int id, FSMState& destinationState);
  /// Null when the event leads nowhere.
  FSMState* GetTransition(int eventId) const;
  void SendEvent(int eventId);

  void AddAction(FSMAction& action);
  const std::vector<Ref<FSMAction>>& GetActions() const { return _actions; }

 private:
  int _id;
  FSM& _owner;
  std::map<int, Ref<FSMState>> _transitionMap;
  std::vector<Ref<FSMAction>> _actions;
};

}  // namespace framework
