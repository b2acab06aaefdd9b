/*
 * Makes leaf tasks out of plain functions and spans of time. Tests and calls end in the tick that
 * starts them, while the two waits answer Running until they are done.
 */
#include "engine/behavior/behavior_tree.h"
#include "engine/behavior/tree_builders.h"

namespace engine::bt {
namespace {

class IfTask : public ConditionalTask {
 public:
  explicit IfTask(std::function<bool()> test) : _test(std::move(test)) {}

 private:
  // A watched conditional is ticked again outside its run, so the test may be called far more
  // often than the task is entered.
  TaskStatus OnTick() override { return _test() ? TaskStatus::Success : TaskStatus::Failure; }

  std::function<bool()> _test;
};

class DoTask : public ActionTask {
 public:
  explicit DoTask(std::function<void()> call) : _call(std::move(call)) {}

 private:
  TaskStatus OnTick() override {
    _call();
    return TaskStatus::Success;
  }

  std::function<void()> _call;
};

class WaitForTask : public ActionTask {
 public:
  explicit WaitForTask(std::function<bool()> test) : _test(std::move(test)) {}

 private:
  // A test that does not hold means Running, so this leaf never fails. It can succeed in its first
  // tick.
  TaskStatus OnTick() override { return _test() ? TaskStatus::Success : TaskStatus::Running; }

  std::function<bool()> _test;
};

class PassTask : public ActionTask {
 public:
  explicit PassTask(float seconds) : _seconds(seconds) {}

 private:
  // Set on each entry, so a repeated wait starts afresh. Zero seconds succeed in the first tick.
  void OnEnter() override { _endsAt = Tree().Age() + _seconds; }
  TaskStatus OnTick() override { return Tree().Age() >= _endsAt ? TaskStatus::Success : TaskStatus::Running; }

  float _seconds;
  double _endsAt = 0;
};

}  // namespace

TaskPtr If(std::function<bool()> test) { return std::make_unique<IfTask>(std::move(test)); }
TaskPtr Do(std::function<void()> call) { return std::make_unique<DoTask>(std::move(call)); }
TaskPtr WaitFor(std::function<bool()> test) { return std::make_unique<WaitForTask>(std::move(test)); }
TaskPtr Pass(float seconds) { return std::make_unique<PassTask>(seconds); }

}  // namespace engine::bt
