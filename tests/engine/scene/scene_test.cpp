/*
 * Checks the life of scene objects by having them write a diary. Diarist, a component, notes the
 * hooks it receives with its object's name in the shared Journal, and TakeJournal returns and
 * empties it, so each expectation covers only what happened since the last one. Step runs one
 * frame, which is where starting, updating and deferred destruction happen.
 */
#include <gmock/gmock.h>

#include "engine/core/signal.h"
#include "engine/scene/template.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Journal : std::vector<std::string> {};

std::vector<std::string> TakeJournal() { return std::exchange(Use<Journal>(), {}); }

struct Diarist : Component {
  explicit Diarist(int order = 0) : order(order) {}

  void Note(std::string_view hook) const {
    Use<Journal>().push_back(fmt::format("{} {}", hook, Object().name));
  }
  int ExecutionOrder() const override { return order; }
  void OnValidate() override { Note("validate"); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  int order;
};

using SceneTest = EngineTest;

TEST_F(SceneTest, ATreeIsBuiltWholeBeforeItsHooksRunByExecutionOrder) {
  Make("a", [](SceneObject& a) {
    a.Add<Diarist>();
    a.AddChild("early").Add<Diarist>(-1);
    a.AddChild("asleep").Add<Diarist>().Object().SetActive(false);
  });
  Step();
  // Validation covers the sleeping child too and follows the order of building; later hooks go by
  // execution order, -1 before 0, one kind at a time.
  EXPECT_THAT(TakeJournal(),
              ElementsAre("validate a", "validate early", "validate asleep", "create early", "create a",
                          "enable early", "enable a", "start early", "start a", "update early", "update a"));
}

TEST_F(SceneTest, ActivityFollowsTheHierarchyAndStartRunsOnce) {
  SceneObject& parent = Make("parent");
  SceneObject& child = Make("child").Add<Diarist>().Object();
  Step();
  TakeJournal();
  parent.SetActive(false);
  // Joining an inactive parent disables the child. It started in the first Step, so waking brings
  // no second start.
  child.SetParent(&parent);
  Step();
  parent.SetActive(true);
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("disable child", "enable child", "update child"));
}

TEST_F(SceneTest, DestructionWaitsForTheFrameAndEmptiesRefsAndListeners) {
  SceneObject& parent = Make("parent");
  const Ref<Diarist> diarist = parent.AddChild("child").Add<Diarist>();
  Signal<std::string_view> signal;
  signal.Connect(diarist.Get(), [&](std::string_view text) { diarist->Note(text); });
  Step();
  TakeJournal();
  parent.Destroy();
  // The object is only marked so far: it still hears this signal and gets one more update before
  // it goes.
  signal.Emit("signal");
  Step();
  // A new object in the same slots must not revive the old Ref or receive the second signal.
  Make("reuses the slots").Add<Component>();
  signal.Emit("signal");
  EXPECT_THAT(TakeJournal(), ElementsAre("signal child", "update child", "disable child", "destroy child"));
  EXPECT_FALSE(diarist);
  EXPECT_THROW(diarist->Note("late"), std::logic_error);
}

TEST_F(SceneTest, OnlyKeptObjectsOutliveTheirScene) {
  Scene& scene = Use<Scene>();
  scene.SetRecipes({{"next", [](Scene& next) { next.Create("new"); }}});
  const Ref<SceneObject> plain = Make("plain");
  const Ref<SceneObject> kept = plain->AddChild("kept");
  kept->KeepAcrossScenes();
  scene.Load(0);
  // Load only takes effect in the next Step.
  EXPECT_TRUE(plain);
  Step();
  EXPECT_FALSE(plain);
  EXPECT_TRUE(kept);
  // The kept child, which outlives the parent it had, and the recipe's "new".
  EXPECT_EQ(scene.ObjectCount(), 2u);
  Restart();
  EXPECT_FALSE(kept);
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnHook) {
  struct Broken : Component {
    void OnUpdate() override { throw std::runtime_error("broken"); }
  };
  expectedFaults = 1;
  Make("first").Add<Broken>();
  Make("second").Add<Diarist>();
  Step();
  EXPECT_EQ(TakeJournal().back(), "update second");
}

TEST_F(SceneTest, ACopyPlacedAsleepIsCreatedWhenItWakes) {
  const TemplateOf<Diarist> recipe("copy", [](SceneObject& root) { root.Add<Diarist>(); });
  Diarist& copy = recipe.Instantiate({.position = {1, 2, 3}, .isActive = false});
  EXPECT_THAT(TakeJournal(), ElementsAre("validate copy"));
  copy.Object().SetActive(true);
  // Waking creates and enables at once, without a Step; the start is still to come.
  EXPECT_THAT(TakeJournal(), ElementsAre("create copy", "enable copy"));
  EXPECT_TRUE(IsNear(copy.Object().Position(), {1, 2, 3}));
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndKeepTheirPlaceWhenTheyLeave) {
  SceneObject& parent = Make("parent");
  SceneObject& child = parent.AddChild("child", {0, 0, 1});
  const std::uint32_t version = child.PoseVersion();
  parent.SetLocalPose({{10, 0, 0}, FromYaw(90), Vec3(2)});
  EXPECT_NE(child.PoseVersion(), version);
  // The offset (0, 0, 1) doubles to 2, a yaw of 90 turns it towards +x, and the parent adds 10.
  EXPECT_TRUE(IsNear(child.Position(), {12, 0, 0}));
  child.SetParent(nullptr);
  EXPECT_TRUE(IsNear(child.LocalPosition(), {12, 0, 0}));
  EXPECT_TRUE(IsNear(child.LocalScale(), Vec3(2)));
  EXPECT_TRUE(IsNear(child.Forward(), kRight));
}

}  // namespace
}  // namespace engine
