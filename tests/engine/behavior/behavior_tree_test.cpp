/*
 * Runs small behavior trees frame by frame and compares what their tasks write with an expected
 * string. Scribe tasks append to the fixture's record on entry, tick and exit, so the string shows
 * the order of calls as well as which tasks were left out or interrupted. Start replaces the tree,
 * and Frame clears the record and steps once.
 */
#include "engine/behavior/behavior_tree.h"

#include <set>

#include "engine/behavior/tree_builders.h"
#include "tests/support/engine_test.h"

namespace engine::bt {
namespace {

using enum TaskStatus;

/// Writes its letter at each tick, with "(" for its entry and ")" for its exit.
template <class Base>
class Scribe : public Base {
 public:
  std::string* record;
  char letter;
  std::function<TaskStatus()> answer;

 private:
  void OnEnter() override { *record += '('; }
  // The letter is written before the answer is asked for, so whatever the answer writes comes
  // after it.
  TaskStatus OnTick() override {
    *record += letter;
    return answer();
  }
  void OnExit() override { *record += ')'; }
};

// A class of its own gives the task the short name that RunningTasks reports.
class Act : public Scribe<ActionTask> {};

class IsUnhurt : public ConditionalTask {
  TaskStatus OnTick() override { return _isHit.Get() ? Failure : Success; }
  SharedBool _isHit{this, "IsHit"};
};

// Runs for two ticks, then clears the flag on the third. It shares the flag with IsUnhurt through
// the name "IsHit". Its failure makes the sequence around it fail too, so the repeat starts over
// with IsUnhurt.
class Recover : public ActionTask {
  TaskStatus OnTick() override {
    if (++_ticks % 3 != 0) return Running;
    _isHit.Set(false);
    return Failure;
  }
  SharedBool _isHit{this, "IsHit"};
  int _ticks = 0;
};

class BehaviorTreeTest : public EngineTest {
 protected:
  template <class T = Act>
  TaskPtr Says(char letter, std::function<TaskStatus()> answer) {
    // The lambda refers to the parameters of Says, so it has to be called before Says returns.
    return Leaf<T>([&](T& task) { task.record = &record, task.letter = letter, task.answer = answer; });
  }
  TaskPtr Says(char letter, TaskStatus answer) {
    return Says(letter, [answer] { return answer; });
  }
  TaskPtr Gate() {
    return Says<Scribe<ConditionalTask>>('g', [this] { return isOpen ? Success : Failure; });
  }

  BehaviorTree& Start(TaskPtr root) {
    // The old tree goes at once, so that it can't write into the record of the new one.
    if (tree) tree->Object().DestroyNow();
    tree = Make("Bot").Add<BehaviorTree>(std::move(root));
    tree->Enable();
    return *tree;
  }
  /// What the tasks write in the next frame.
  std::string Frame() {
    record.clear();
    Step();
    return record;
  }

  std::string record;
  bool isOpen = true;
  Ref<BehaviorTree> tree;
};

TEST_F(BehaviorTreeTest, CompositesAndDecoratorsRunAndAnswerAsTheySay) {
  // "y" follows a success, and "n" a failure.
  const auto twoFrames = [&](TaskPtr task) {
    // The root does not repeat, so a task that finishes in the first frame leaves the second
    // empty.
    Start(Selector(Sequence(std::move(task), Do([&] { record += 'y'; })), Do([&] { record += 'n'; })));
    const std::string first = Frame();
    return first + "|" + Frame();
  };
  EXPECT_EQ(twoFrames(Sequence(Says('a', Success), Says('b', Failure), Says('c', Success))), "(a)(b)n|");
  EXPECT_EQ(twoFrames(Sequence(Says('a', Success), Says('b', Running))), "(a)(b|b");
  EXPECT_EQ(twoFrames(Selector(Says('a', Failure), Says('b', Success), Says('c', Success))), "(a)(b)y|");
  EXPECT_EQ(twoFrames(Parallel(Says('a', Success), Says('b', Running))), "(a)(b|b");
  EXPECT_EQ(twoFrames(Parallel(Says('a', Success), Says('b', Success))), "(a)(b)y|");
  EXPECT_EQ(twoFrames(Parallel(Says('a', Running), Says('b', Failure))), "(a(b))n|");
  // The pass outlasts the first frame and ends in the second, after a has ticked. Its success wins
  // the race and closes a.
  EXPECT_EQ(twoFrames(Race(Says('a', Running), Pass(kFrame / 2))), "(a|a)y");
  EXPECT_EQ(twoFrames(Invert(Says('a', Success))), "(a)n|");
  EXPECT_EQ(twoFrames(ForceSuccess(Says('a', Failure))), "(a)y|");
  EXPECT_EQ(twoFrames(ForceFailure(Says('a', Success))), "(a)n|");
  // An instant child runs once a frame, even inside two repeats, and its failure does not stop
  // them.
  EXPECT_EQ(twoFrames(Repeat(Repeat(Says('a', Failure)))), "(a)|(a)");
  // Time runs out in the second frame, before a would tick again, so a is closed without another
  // letter.
  EXPECT_EQ(twoFrames(TimeLimit(kFrame / 2, Says('a', Running))), "(a|)n");
}

TEST_F(BehaviorTreeTest, ARandomSelectorTriesAllInEveryOrder) {
  Start(Repeat(RandomSelector(Says('a', Failure), Says('b', Failure), Says('c', Failure))));
  std::set<std::string> orders;
  // Three children have 6 orders. With even draws, the chance that 100 frames miss one is below
  // one in ten million.
  for (int frame = 0; frame < 100; ++frame) orders.insert(Frame());
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(BehaviorTreeTest, AWatchedConditionalIsOnlyTickedUntilItsAnswerChanges) {
  // Skips the first frame with its entries, then returns one frame with the gate open and the one
  // in which it closes. A "g" before the bar means that the gate is watched.
  const auto closing = [&](TaskPtr root) {
    isOpen = true;
    Start(std::move(root));
    Step();
    const std::string before = Frame();
    isOpen = false;
    return before + "|" + Frame();
  };
  const auto work = [&] { return Says('w', Running); };
  const auto guard = [&](Aborts aborts) { return Selector(aborts, Gate(), Says('e', Running)); };

  EXPECT_EQ(closing(Sequence(Gate(), work())), "w|w");
  EXPECT_EQ(closing(Sequence(Aborts::LowerPriority, Gate(), work())), "w|w");
  // The watched gate ticks without a new entry. When its answer changes, w is closed and the gate
  // is entered afresh, fails and ends the sequence.
  EXPECT_EQ(closing(Sequence(Aborts::Self, Gate(), work())), "gw|g)(g)");
  EXPECT_EQ(closing(Selector(Aborts::Both, Invert(Gate()), work())), "gw|g)(g)");
  // Self watches while the selector itself is running, and here it has already succeeded and
  // handed over to w.
  EXPECT_EQ(closing(Sequence(guard(Aborts::Self), work())), "w|w");
  EXPECT_EQ(closing(Sequence(guard(Aborts::LowerPriority), work())), "gw|g)(g)(e");
  EXPECT_EQ(closing(Sequence(Sequence(guard(Aborts::Both)), work())), "w|w");
  // The inner sequence needs LowerPriority as well; without it, as in the line above, the gate's
  // change does not reach w outside.
  EXPECT_EQ(closing(Sequence(Sequence(Aborts::LowerPriority, guard(Aborts::Both)), work())), "gw|g)(g)(e");
  // The selector succeeds at its first child, so the gate is never ticked and there is no answer
  // to watch.
  EXPECT_EQ(closing(Sequence(Selector(Aborts::Both, If([] { return true; }), Gate()), work())), "w|w");
}

TEST_F(BehaviorTreeTest, AVariableSetFromOutsideInterruptsARepeatingRoutine) {
  using Names = std::vector<std::string>;
  Start(Race(Pass(100), Repeat(Sequence(Selector(Aborts::LowerPriority, Leaf<IsUnhurt>(), Leaf<Recover>()),
                                        Says('w', Running)))));
  Step();
  EXPECT_EQ(tree->RunningTasks(), (Names{"PassTask", "Act"}));
  tree->SetBool("IsHit", true);
  // The watched IsUnhurt now fails, which closes w and lets Recover take its first tick. The pass
  // beside it runs on.
  EXPECT_EQ(Frame(), ")");
  EXPECT_EQ(tree->RunningTasks(), (Names{"PassTask", "Recover"}));
  Step(2);
  EXPECT_FALSE(tree->Variable<bool>("IsHit"));
  EXPECT_EQ(Frame(), "(w");
}

TEST_F(BehaviorTreeTest, APauseKeepsTasksAndTimersWhereADisableEndsThem) {
  Start(Repeat(Cooldown(2, TimeLimit(1, Says('w', Running)))));
  Step();
  // Enabling a tree that already runs must not restart it, or the frame would give "(w".
  tree->Enable();
  EXPECT_EQ(Frame(), "w");
  tree->Pause();
  StepSeconds(5);
  EXPECT_EQ(record, "w");
  tree->Enable();
  // Five seconds went by in the pause, yet the 1 second limit has not run out.
  EXPECT_EQ(Frame(), "w");

  tree->Disable();
  EXPECT_EQ(record, "w)");
  tree->Enable();
  // The cooldown survives the disabling: nothing starts at 1.9 seconds, and w is back at 2.1.
  StepSeconds(1.9);
  EXPECT_EQ(record, "w)") << "it is cooling down";
  StepSeconds(0.2);
  EXPECT_TRUE(record.starts_with("w)(ww"));
}

TEST_F(BehaviorTreeTest, ATaskMayDeactivateItsOwnObject) {
  Start(Says('a', [&] {
    tree->Object().SetActive(false);
    record += '!';
    return Running;
  }));
  // The exit comes after the tick has returned, although the object went inactive in the middle of
  // it.
  EXPECT_EQ(Frame(), "(a!)");
  EXPECT_FALSE(tree->IsRunning());
}

}  // namespace
}  // namespace engine::bt
