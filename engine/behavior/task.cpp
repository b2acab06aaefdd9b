/*
 * Takes a task through entry, tick and exit, and finds the tree's shared variables for it.
 */
#include "engine/behavior/task.h"

#include "engine/behavior/behavior_tree.h"

namespace engine {

SceneObject& Task::Object() const { return _tree->Object(); }

TaskStatus Task::Tick() {
  if (!std::exchange(_isRunning, true)) OnEnter();
  _lastAnswer = OnTick();
  // Also the normal end of a run: it stops children that still run, then calls `OnExit`.
  if (_lastAnswer != TaskStatus::Running) Abort();
  return _lastAnswer;
}

void Task::Abort() {
  if (!std::exchange(_isRunning, false)) return;
  for (const TaskPtr& child : children) child->Abort();
  OnExit();
}

template <class T>
T& Shared<T>::Value() const {
  // A `std::map` does not move its elements, so the address stays good as others are added.
  if (!_value) _value = &_task->Tree().Variable<T>(_name);
  return *_value;
}

template class Shared<bool>;
template class Shared<Ref<SceneObject>>;

}  // namespace engine
