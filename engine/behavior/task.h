#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ref.h"

namespace engine {

class BehaviorTree;
class SceneObject;

NAMED_ENUM(TaskStatus, std::uint8_t, Success, Failure, Running);

/// A node of a behaviour tree. A run of it is one entry, a tick in each frame until it answers something
/// other than Running or is aborted, and one exit. It keeps its fields between runs.
class Task {
 public:
  Task() = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  virtual ~Task() = default;

  /// Neither is known yet in a constructor.
  BehaviorTree& Tree() const { return *_tree; }
  SceneObject& Object() const;

  /// Begins a run unless one is under way, and ticks it.
  TaskStatus Tick();
  /// Ends the run that is under way, children first.
  void Abort();
  bool IsRunning() const { return _isRunning; }

  /// Whether a watched conditional would now answer otherwise than in this task's last run. `isWatched` says
  /// whether the composite above watches its own conditionals.
  virtual bool HasAnswerChanged(bool /*isWatched*/) { return false; }

 protected:
  virtual void OnEnter() {}
  virtual TaskStatus OnTick() = 0;
  virtual void OnExit() {}

  TaskStatus LastAnswer() const { return _lastAnswer; }

  std::vector<std::unique_ptr<Task>> children;

 private:
  friend class BehaviorTree;

  BehaviorTree* _tree = nullptr;
  TaskStatus _lastAnswer = TaskStatus::Failure;
  bool _isRunning = false;
};

using TaskPtr = std::unique_ptr<Task>;

/// A leaf that does something.
class ActionTask : public Task {};

/// A leaf that tests something. While it is watched (see `Aborts`) its tick is called again in every frame,
/// without its entry and exit.
class ConditionalTask : public Task {
 public:
  bool HasAnswerChanged(bool isWatched) final { return isWatched && OnTick() != LastAnswer(); }
};

/// A task's field that stands for the tree's variable of a name: `SharedBool isHit{this, "IsHit"};`
template <class T>
class Shared {
 public:
  Shared(const Task* task, std::string name) : _task(task), _name(std::move(name)) {}

  const T& Get() const { return Value(); }
  void Set(T value) { Value() = std::move(value); }

 private:
  T& Value() const;

  const Task* _task;
  std::string _name;
  mutable T* _value = nullptr;
};

using SharedBool = Shared<bool>;
using SharedObject = Shared<Ref<SceneObject>>;

}  // namespace engine
