/*
 * Runs several children as one task, in turn or side by side. `goOn` is the answer that lets a run
 * continue, and another final answer ends it, so in turn Success makes a sequence and Failure a
 * selector. Children that still run when the composite ends are aborted by `Task::Tick`.
 */
#include "engine/behavior/tree_builders.h"
#include "engine/core/random.h"

namespace engine::bt {
namespace {

/// A sequence or a selector.
class InTurnTask : public Task {
 public:
  InTurnTask(TaskStatus goOn, Aborts aborts, Tasks tasks) : _goOn(goOn), _aborts(aborts) {
    children = std::move(tasks.list);
  }

  bool HasAnswerChanged(bool /*isWatched*/) override {
    // The caller's own watching does not matter here, since this composite's setting decides for
    // its conditionals.
    return Allows(Aborts::LowerPriority) && FirstChanged(true) < _ended;
  }

 protected:
  void OnEnter() override { _ended = 0; }

 private:
  TaskStatus OnTick() override {
    // Nested composites are asked even if this one watches nothing, as they may have
    // `LowerPriority` themselves. With children 0 and 1 passed and 2 running, a change in 0 aborts
    // 2 and enters 0 anew in this same tick.
    if (const std::size_t changed = FirstChanged(Allows(Aborts::Self)); changed < _ended) {
      children[_ended]->Abort();
      _ended = changed;
    }
    while (_ended < children.size()) {
      const TaskStatus answer = children[_ended]->Tick();
      // Counted before the return, so that the child whose answer ended the run can still be
      // watched afterwards.
      if (answer != TaskStatus::Running) ++_ended;
      if (answer != _goOn) return answer;
    }
    return _goOn;
  }

  bool Allows(Aborts kind) const { return _aborts == kind || _aborts == Aborts::Both; }

  /// The index of the first ended child whose answer has changed, or else the number of ended children.
  std::size_t FirstChanged(bool watchesConditionals) {
    std::size_t index = 0;
    while (index < _ended && !children[index]->HasAnswerChanged(watchesConditionals)) ++index;
    return index;
  }

  TaskStatus _goOn;
  Aborts _aborts;
  /// How many children have answered in the present or last run.
  std::size_t _ended = 0;
};

class ShuffledTask : public InTurnTask {
 public:
  ShuffledTask(TaskStatus goOn, Tasks tasks) : InTurnTask(goOn, Aborts::None, std::move(tasks)) {}

 private:
  void OnEnter() override {
    InTurnTask::OnEnter();
    // Each pass settles the place `left - 1`. No child runs on entry, so none is moved in the
    // middle of its run.
    for (int left = static_cast<int>(children.size()); left > 1; --left) {
      std::swap(children[left - 1], children[Random::Range(0, left)]);
    }
  }
};

class TogetherTask : public Task {
 public:
  TogetherTask(TaskStatus goOn, Tasks tasks) : _goOn(goOn) { children = std::move(tasks.list); }

 private:
  void OnEnter() override { _isFirstTick = true; }

  TaskStatus OnTick() override {
    const bool startsChildren = std::exchange(_isFirstTick, false);
    TaskStatus result = TaskStatus::Success;
    for (const TaskPtr& child : children) {
      // After the first tick, a child that is not running has ended, and ticking it would start it
      // again.
      if (!startsChildren && !child->IsRunning()) continue;
      const TaskStatus answer = child->Tick();
      if (answer == TaskStatus::Running) {
        result = answer;
      } else if (answer != _goOn) {
        // The children after this one are not ticked in this frame. Without such an answer, the
        // result is Success once none runs.
        return answer;
      }
    }
    return result;
  }

  TaskStatus _goOn;
  bool _isFirstTick = true;
};

}  // namespace

TaskPtr InTurn(TaskStatus goOn, Aborts aborts, Tasks children) {
  return std::make_unique<InTurnTask>(goOn, aborts, std::move(children));
}

TaskPtr Shuffled(TaskStatus goOn, Tasks children) {
  return std::make_unique<ShuffledTask>(goOn, std::move(children));
}

TaskPtr Together(TaskStatus goOn, Tasks children) {
  return std::make_unique<TogetherTask>(goOn, std::move(children));
}

}  // namespace engine::bt
