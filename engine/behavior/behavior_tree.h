#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/behavior/task.h"
#include "engine/scene/component.h"

namespace engine {

/// Ticks a tree of tasks once a frame, from `Enable` until its root ends. `tree_builders.h` puts one
/// together.
class BehaviorTree : public Component {
 public:
  explicit BehaviorTree(TaskPtr root);

  /// Starts the tree, or lets a paused one go on where it was. A running tree is left as it is.
  void Enable();
  /// Holds the tree, and its time limits and cooldowns, without ending any task.
  void Pause();
  /// Aborts what runs, so that the next `Enable` starts from the top. Deactivating the object does so too.
  void Disable();
  bool IsRunning() const { return _state == State::Running; }
  bool IsPaused() const { return _state == State::Paused; }

  /// The shared variable of that name, a `bool` or a `Ref<SceneObject>`. It starts out false or empty.
  template <class T>
  T& Variable(const std::string& name) {
    return std::get<Variables<T>>(_variables)[name];
  }
  void SetBool(const std::string& name, bool value) { Variable<bool>(name) = value; }

  /// The class names, without namespaces, of the leaves that are in the middle of a run.
  std::vector<std::string> RunningTasks() const;
  /// The game seconds for which the tree has run.
  double Age() const { return _age; }

 private:
  enum class State : std::uint8_t { Stopped, Running, Paused };
  template <class T>
  using Variables = std::map<std::string, T>;

  void OnUpdate() override;
  void OnDisable() override;

  void Adopt(Task& task);
  static void ListRunning(const Task& task, std::vector<std::string>& names);

  TaskPtr _root;
  std::tuple<Variables<bool>, Variables<Ref<SceneObject>>> _variables;
  double _age = 0;
  State _state = State::Stopped;
  bool _isTicking = false;
  bool _isAbortDue = false;
};

}  // namespace engine
