/*
 * Follows singletons through scene loads, duplicates and creation on demand. CountsInits counts
 * the calls of Init, so a test can tell a kept instance from one that was set up again. The types
 * derived from it differ in their SingletonAttribute, or have none, and this decides whether an
 * instance outlives its scene and what GetInstance can build.
 */
#include "framework/core/singleton.h"

#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "tests/support/engine_test.h"

namespace framework {

template <class T>
struct CountsInits : Singleton<T> {
  using Singleton<T>::GetInstance;
  void Init() override { ++inits; }
  int inits = 0;
};
struct Lasting : CountsInits<Lasting> {
  static constexpr SingletonAttribute kSingleton{"LastingTemplate", true};
};
struct Nameless : CountsInits<Nameless> {
  static constexpr SingletonAttribute kSingleton{""};
};
struct Plain : CountsInits<Plain> {};

namespace {

using SingletonTest = EngineTest;

TEST_F(SingletonTest, ALastingOneOutlivesItsSceneAndALaterCopyRemovesItself) {
  Scene& scene = Use<Scene>();
  scene.SetRecipes({{"Scene", [](Scene& built) {
                       built.Create("Lasting").Add<Lasting>();
                       built.Create("Plain").Add<Plain>();
                     }}});
  EXPECT_EQ(Lasting::Instance(), nullptr);
  scene.LoadNow(0);
  const Ref<Lasting> lasting = Lasting::Instance();
  const Ref<Plain> plain = Plain::Instance();

  // The second load builds another Lasting beside the survivor. The copy is gone after one frame,
  // and the count of 1 shows that the survivor wasn't set up twice.
  scene.LoadNow(0);
  Step();
  EXPECT_EQ(scene.FindAll<Lasting>(), std::vector{lasting});
  EXPECT_EQ(Lasting::Instance()->inits, 1);
  // The reference to the first Plain died with its scene. The instance found now is a new one with
  // a count of its own.
  EXPECT_FALSE(plain);
  EXPECT_EQ(Plain::Instance()->inits, 1);

  Restart();
  EXPECT_EQ(Lasting::Instance(), nullptr);
}

TEST_F(SingletonTest, OfTwoInOneSceneTheFirstIsKeptAndSetUp) {
  Make("Root", [](SceneObject& root) {
    root.AddChild("First").Add<Plain>();
    root.AddChild("Second").Add<Plain>();
  });
  Step();
  ASSERT_EQ(Use<Scene>().FindAll<Plain>().size(), 1u);
  EXPECT_EQ(Plain::Instance()->Object().name, "First");
  EXPECT_EQ(Plain::Instance()->inits, 1);
  EXPECT_EQ(Logged("of type \"framework::Plain\". Keeping the first."), 1);
}

TEST_F(SingletonTest, AMissingOneIsBuiltFromItsTemplateOrReported) {
  // No instance exists, so each call has to build one and reports its own reason for failing. For
  // Lasting the template is named but not yet in the resources.
  Plain::GetInstance();
  Nameless::GetInstance();
  Lasting::GetInstance();
  EXPECT_EQ(Logged("framework::Plainclass does not have SingletonAttribute"), 1);
  EXPECT_EQ(Logged("Cannot find prefab of framework::Nameless"), 1);
  EXPECT_EQ(Logged("! Put prefab offramework::Lasting into Resources folder"), 1);

  Use<Resources>().Add("LastingTemplate", Template("Any", [](SceneObject& root) { root.Add<Lasting>(); }));
  Lasting::GetInstance();
  ASSERT_NE(Lasting::Instance(), nullptr);
  // The new object takes the name of the type, not that of the template's root.
  EXPECT_EQ(Lasting::Instance()->Object().name, "framework::Lasting");
  EXPECT_EQ(Lasting::Instance()->inits, 1);
}

}  // namespace
}  // namespace framework
