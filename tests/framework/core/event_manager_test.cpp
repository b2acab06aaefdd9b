/*
 * Raises events on the shared EventManager and reads the order of calls from a trace string. Each
 * Ear appends its name and the event's number in Hear, or a dot in Nod, and may run a hook in the
 * middle of a raise.
 */
#include "framework/core/event_manager.h"

#include "tests/support/engine_test.h"

namespace framework {
namespace {

struct Ping : GameEvent {
  int number = 0;
};
struct LoudPing : Ping {};

struct Ear : Tracked {
  Ear(std::string name, std::string& trace) : name(std::move(name)), trace(trace) {}
  void Hear(const Ping& ping) {
    trace += name + std::to_string(ping.number);
    if (then) then();
  }
  void Nod() { trace += '.'; }

  std::string name;
  std::string& trace;
  std::function<void()> then;
};

struct EventTest : EngineTest {
  std::string Raise(int number) {
    bus.Raise(Ping{.number = number});
    return std::exchange(trace, "");
  }

  EventManager& bus = EventManager::Instance();
  std::string trace;
  Ear a{"a", trace}, b{"b", trace};
};

TEST_F(EventTest, AListenerIsAnObjectAndAMethodAndKeepsItsFirstPlace) {
  bus.AddListener<Ping>(&a, &Ear::Hear);
  bus.AddListener<Ping>(&b, &Ear::Hear);
  // Adding the same object and method again neither doubles the call nor moves it. Only removing
  // and adding sends it to the end, as "b2.a2" shows.
  bus.AddListener<Ping>(&a, &Ear::Hear);
  bus.AddListener<Ping>(&a, &Ear::Nod);
  EXPECT_EQ(Raise(1), "a1b1.");
  bus.RemoveListener<Ping>(&a, &Ear::Hear);
  EXPECT_EQ(bus.DelegateLookupCount(), 2);
  bus.AddListener<Ping>(&a, &Ear::Hear);
  EXPECT_EQ(Raise(2), "b2.a2");

  // Listeners are found by the exact event type, so one for Ping does not hear the derived
  // LoudPing.
  bus.Raise(LoudPing());
  EXPECT_EQ(trace, "");
}

TEST_F(EventTest, ChangesDuringARaiseCountFromTheNext) {
  bus.AddListener<Ping>(&a, &Ear::Hear);
  bus.AddListener<Ping>(&b, &Ear::Hear);
  a.then = [&] {
    bus.RemoveListener<Ping>(&b, &Ear::Hear);
    bus.AddListener<Ping>(&b, &Ear::Nod);
  };
  // The hook runs before b's turn, yet b still hears this raise through Hear.
  EXPECT_EQ(Raise(1), "a1b1");
  EXPECT_EQ(Raise(2), "a2.");
}

TEST_F(EventTest, ADestroyedListenerIsNeverCalled) {
  std::optional<Ear> doomed(std::in_place, "x", trace);
  bus.AddListener<Ping>(&a, &Ear::Hear);
  bus.AddListener<Ping>(&*doomed, &Ear::Hear);
  a.then = [&] { doomed.reset(); };
  // Destruction, unlike removal, counts at once: the running raise skips the dead listener and its
  // entry is dropped.
  EXPECT_EQ(Raise(1), "a1");
  EXPECT_EQ(bus.DelegateLookupCount(), 1);
}

}  // namespace
}  // namespace framework
