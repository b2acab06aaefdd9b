/*
 * Runs a two-state machine whose actions write to a shared trace: + for entering, - for leaving
 * and the bare name for an update. Action b sends an event from its own update, which tests a
 * transition in the middle of a state's run.
 */
#include "framework/core/fsm/fsm.h"

#include "tests/support/engine_test.h"

namespace framework {
namespace {

constexpr int kGo = 9;

struct Action : FSMAction {
  Action(FSMState& state, std::string name, std::string& trace)
      : FSMAction(state), name(std::move(name)), trace(trace) {}
  void OnEnter() override { trace += '+' + name; }
  void OnExit() override { trace += '-' + name; }
  void OnUpdate(float) override {
    trace += name;
    if (name == "b") Owner()->SendEvent(kGo);
  }

  std::string name;
  std::string& trace;
};

struct FsmTest : EngineTest {
  FSM machine{"Door"};
  FSMState& shut = *machine.AddState(1);
  FSMState& open = *machine.AddState(2);
  std::string trace;
  // Constructing an action also registers it with its state, so the order here is the order in
  // which they run.
  Action a{shut, "a", trace}, b{shut, "b", trace}, c{shut, "c", trace}, d{open, "d", trace};
};

TEST_F(FsmTest, AnActionThatSendsAnEventEndsTheRunOfItsState) {
  shut.AddTransition(kGo, open);
  machine.Start(1);
  machine.Update(0.1f);
  // The event takes effect inside b's update: all three actions of shut exit, d enters, and c is
  // never updated.
  EXPECT_EQ(trace, "+a+b+cab-a-b-c+d");
  EXPECT_EQ(machine.GetCurrentState(), 2);
  EXPECT_EQ(machine.GetPreviousState(), 1);
}

TEST_F(FsmTest, MistakesAreLoggedAndChangeNothing) {
  machine.SendEvent(kGo);
  machine.Start(5);
  EXPECT_EQ(machine.GetCurrentState(), 0);
  EXPECT_EQ(machine.AddState(1), nullptr);
  shut.AddTransition(kGo, open);
  shut.AddTransition(kGo, shut);
  shut.AddAction(a);
  machine.Start(1);
  machine.SendEvent(4);
  // A second transition for the same event is refused and the first one stays.
  EXPECT_EQ(machine.ResolveTransition(kGo), &open);
  // The action added twice is entered only once.
  EXPECT_EQ(trace, "+a+b+c");
  for (const char* line :
       {"has no current state", "The FSM doesn't contain: 5", "The FSM already contains: 1",
        "state 1 already contains transition for 9", "This state already contains ",
        "The current state has no transition for event 4"}) {
    EXPECT_EQ(Logged(line), 1) << line;
  }
}

}  // namespace
}  // namespace framework
