#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/behavior/task.h"

/// The words in which a tree is written. No task runs twice in a frame, so no tree can loop within one.
///
///     Repeat(Race(Leaf<Listen>(),
///                 Sequence(Selector(Aborts::LowerPriority, Leaf<IsRested>(), Leaf<Sleep>()),
///                          TimeLimit(20, Leaf<Wander>()))))
///
/// Here a wanderer who is no longer rested stops wandering at once, and sleeps.
namespace engine::bt {

/// When the conditionals that a sequence or selector has passed are watched. If one changes its answer, the
/// running branch is aborted, with its exits, and the tree goes back to the child that holds the conditional,
/// which is entered anew. Decorators in between make no difference.
enum class Aborts : std::uint8_t {
  None,
  /// While one of its own later children runs.
  Self,
  /// After it has ended, while a later sibling runs; and further up, as far as its parents say the same.
  LowerPriority,
  Both,
};

/// The children of a composite.
struct Tasks {
  template <std::convertible_to<TaskPtr>... Children>
  explicit Tasks(Children... children) {
    (list.push_back(std::move(children)), ...);
  }

  std::vector<TaskPtr> list;
};

/// Runs its children in turn, in one frame as far as they end at once, for as long as they answer `goOn`.
TaskPtr InTurn(TaskStatus goOn, Aborts aborts, Tasks children);
TaskPtr Shuffled(TaskStatus goOn, Tasks children);
/// Ticks all its children in each frame, in order. The first that ends otherwise than with `goOn` ends it.
TaskPtr Together(TaskStatus goOn, Tasks children);

/// Fails with the first child that fails.
TaskPtr Sequence(Aborts aborts, auto... children) {
  return InTurn(TaskStatus::Success, aborts, Tasks(std::move(children)...));
}
TaskPtr Sequence(auto... children) { return Sequence(Aborts::None, std::move(children)...); }

/// Succeeds with the first child that succeeds.
TaskPtr Selector(Aborts aborts, auto... children) {
  return InTurn(TaskStatus::Failure, aborts, Tasks(std::move(children)...));
}
TaskPtr Selector(auto... children) { return Selector(Aborts::None, std::move(children)...); }

/// A selector that draws a new order for each run.
TaskPtr RandomSelector(auto... children) {
  return Shuffled(TaskStatus::Failure, Tasks(std::move(children)...));
}

/// Side by side, until all have succeeded or one fails.
TaskPtr Parallel(auto... children) { return Together(TaskStatus::Success, Tasks(std::move(children)...)); }
/// Side by side, until one ends and gives the answer. This is how a task that never ends runs beside others.
TaskPtr Race(auto... children) { return Together(TaskStatus::Running, Tasks(std::move(children)...)); }

TaskPtr Invert(TaskPtr child);
TaskPtr ForceSuccess(TaskPtr child);
TaskPtr ForceFailure(TaskPtr child);
/// Never ends: a child that has ended starts again in the next frame.
TaskPtr Repeat(TaskPtr child);
/// Aborts a child that has run for that long.
TaskPtr TimeLimit(float seconds, TaskPtr child, TaskStatus onTimeout = TaskStatus::Failure);
/// Does not run its child for that long after it has ended or been aborted.
TaskPtr Cooldown(float seconds, TaskPtr child, TaskStatus whileCooling = TaskStatus::Failure);

/// One of the game's own tasks. `setUp` may set its fields.
template <std::derived_from<Task> T>
TaskPtr Leaf(const std::function<void(T&)>& setUp = {}) {
  auto task = std::make_unique<T>();
  if (setUp) setUp(*task);
  return task;
}
/// A conditional that succeeds while the test holds.
TaskPtr If(std::function<bool()> test);
/// An action that makes a call and succeeds.
TaskPtr Do(std::function<void()> call);
/// An action that runs until the test holds.
TaskPtr WaitFor(std::function<bool()> test);
/// An action that succeeds after that many seconds.
TaskPtr Pass(float seconds);

}  // namespace engine::bt
