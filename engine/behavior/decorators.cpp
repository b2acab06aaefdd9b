/*
 * Wraps a single child to change its answer or to decide when it may run. `TickChild` notes
 * whether the child has answered, which lets composites above look through a decorator at the
 * conditionals below. The timed ones measure by the tree's age, which stands still while the tree
 * is paused.
 */
#include "engine/behavior/behavior_tree.h"
#include "engine/behavior/tree_builders.h"

namespace engine::bt {
namespace {

class Decorator : public Task {
 public:
  explicit Decorator(TaskPtr child) { children.push_back(std::move(child)); }

  bool HasAnswerChanged(bool isWatched) override {
    // A child that was not ticked to an answer in this run holds only an older one, for instance
    // behind a cooldown that refused, so it is not asked. The child compares its own answers, so
    // translating them changes nothing here.
    return _hasChildAnswered && children[0]->HasAnswerChanged(isWatched);
  }

 protected:
  void OnEnter() override { _hasChildAnswered = false; }

  TaskStatus TickChild() {
    const TaskStatus answer = children[0]->Tick();
    _hasChildAnswered = answer != TaskStatus::Running;
    return answer;
  }

 private:
  bool _hasChildAnswered = false;
};

/// Gives other answers in place of its child's.
class Translator : public Decorator {
 public:
  Translator(TaskPtr child, TaskStatus onSuccess, TaskStatus onFailure)
      : Decorator(std::move(child)), _onSuccess(onSuccess), _onFailure(onFailure) {}

 private:
  TaskStatus OnTick() override {
    const TaskStatus answer = TickChild();
    // Only final answers are translated; a child in the middle of its run keeps its wrapper
    // running.
    if (answer == TaskStatus::Running) return answer;
    return answer == TaskStatus::Success ? _onSuccess : _onFailure;
  }

  TaskStatus _onSuccess;
  TaskStatus _onFailure;
};

/// Has a span of time, on its tree's clock, and an answer of its own that depends on it.
class TimedDecorator : public Decorator {
 public:
  TimedDecorator(TaskPtr child, float seconds, TaskStatus ownAnswer)
      : Decorator(std::move(child)), _seconds(seconds), _ownAnswer(ownAnswer) {}

 protected:
  void StartTimer() { _endsAt = Tree().Age() + _seconds; }
  bool IsTimeUp() const { return Tree().Age() >= _endsAt; }
  TaskStatus OwnAnswer() const { return _ownAnswer; }

 private:
  float _seconds;
  TaskStatus _ownAnswer;
  double _endsAt = 0;
};

class TimeLimitTask : public TimedDecorator {
 public:
  using TimedDecorator::TimedDecorator;

 private:
  void OnEnter() override {
    // This override hides the base entry, which has to forget the last run's answer.
    Decorator::OnEnter();
    StartTimer();
  }
  // The time is checked first: with a limit of 20 begun at age 100, the first tick at 120 or later
  // skips the child. A final answer then makes `Task::Tick` abort it.
  TaskStatus OnTick() override { return IsTimeUp() ? OwnAnswer() : TickChild(); }
};

class CooldownTask : public TimedDecorator {
 public:
  using TimedDecorator::TimedDecorator;

 private:
  // The end time starts at 0, so the first run is let through at once. It is set again only on
  // exit, so a running child is not cut off.
  TaskStatus OnTick() override { return IsTimeUp() ? TickChild() : OwnAnswer(); }
  void OnExit() override {
    // A refused tick exits too, and must not prolong the wait. With 5 seconds and a child that
    // ended at age 10, a refusal at 12 leaves the end at 15.
    if (IsTimeUp()) StartTimer();
  }
};

}  // namespace

TaskPtr Invert(TaskPtr child) {
  return std::make_unique<Translator>(std::move(child), TaskStatus::Failure, TaskStatus::Success);
}

TaskPtr ForceSuccess(TaskPtr child) {
  return std::make_unique<Translator>(std::move(child), TaskStatus::Success, TaskStatus::Success);
}

TaskPtr ForceFailure(TaskPtr child) {
  return std::make_unique<Translator>(std::move(child), TaskStatus::Failure, TaskStatus::Failure);
}

TaskPtr Repeat(TaskPtr child) {
  // The child's own run ends, but this task's does not, so the next tick enters the child anew.
  return std::make_unique<Translator>(std::move(child), TaskStatus::Running, TaskStatus::Running);
}

TaskPtr TimeLimit(float seconds, TaskPtr child, TaskStatus onTimeout) {
  return std::make_unique<TimeLimitTask>(std::move(child), seconds, onTimeout);
}

TaskPtr Cooldown(float seconds, TaskPtr child, TaskStatus whileCooling) {
  return std::make_unique<CooldownTask>(std::move(child), seconds, whileCooling);
}

}  // namespace engine::bt
