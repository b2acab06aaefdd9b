#include "engine/behavior/behavior_tree.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace engine {

BehaviorTree::BehaviorTree(TaskPtr root) : _root(std::move(root)) { Adopt(*_root); }

void BehaviorTree::Adopt(Task& task) {
  task._tree = this;
  for (const TaskPtr& child : task.children) Adopt(*child);
}

void BehaviorTree::Enable() { _state = State::Running; }

void BehaviorTree::Pause() {
  if (IsRunning()) _state = State::Paused;
}

void BehaviorTree::Disable() {
  _state = State::Stopped;
  // One of its own tasks may be the caller, and must not be left in the middle of its tick.
  _isAbortDue = _isTicking;
  // A tree that is being destroyed has nothing to tidy up for, and what its exits would touch may be gone.
  if (!_isTicking && !IsEnding()) _root->Abort();
}

void BehaviorTree::OnDisable() { Disable(); }

void BehaviorTree::OnUpdate() {
  if (!IsRunning()) return;
  _age += Time::Delta();
  _isTicking = true;
  Guarded("a behaviour tree", [this] {
    if (_root->Tick() != TaskStatus::Running) _state = State::Stopped;
  });
  _isTicking = false;
  if (std::exchange(_isAbortDue, false) && !IsEnding()) _root->Abort();
}

std::vector<std::string> BehaviorTree::RunningTasks() const {
  std::vector<std::string> names;
  ListRunning(*_root, names);
  return names;
}

void BehaviorTree::ListRunning(const Task& task, std::vector<std::string>& names) {
  if (!task.IsRunning()) return;
  for (const TaskPtr& child : task.children) ListRunning(*child, names);
  if (!task.children.empty()) return;
  const std::string name = TypeName(typeid(task));
  names.push_back(name.substr(name.rfind(':') + 1));
}

}  // namespace engine
