/*
 * Hands out, takes back and destroys pooled scene objects, and reads the callbacks they receive
 * from the trace in each Item. The fixture makes a manager and a pool of crates, each with an Item
 * on its root and another on its lid. Later tests add despawners, which return their own object to
 * a pool found by ID after a delay or when its sound stops. The last test covers the separate
 * MemoryPool for plain objects.
 */
#include "engine/audio/audio_source.h"
#include "framework/core/pools/memory_pool.h"
#include "framework/core/pools/pool_despawner.h"
#include "framework/core/pools/template_pool_extensions.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

struct Item : Component, IPoolItem {
  void OnEnable() override { trace += "on "; }
  void OnDisable() override { trace += "off "; }
  void OnPoolInstantiate() override { trace += "reused "; }
  void OnPoolDestroy() override { trace += "released "; }
  void OnMessage(std::string_view message) override { trace += std::string(message) + ' '; }
  std::string trace;
};

struct PoolTest : EngineTest {
  TemplatePoolManager& manager = Make("Pools").Add<TemplatePoolManager>();
  TemplateOf<Item> crate{"Crate", [](SceneObject& root) {
                           root.Add<Item>();
                           root.AddChild("Lid").Add<Item>();
                         }};
  TemplatePool& pool = *manager.GetPool(crate, false);
};

TEST_F(PoolTest, AReleasedObjectComesBackAtItsNewPlace) {
  EXPECT_EQ(pool.Cached(), 0);
  // The source object that stands for the template is never enabled, so its trace stays empty.
  EXPECT_EQ(manager.Object().Child("Crate_SceneSource").Get<Item>().trace, "");
  Item& item = *pool.PoolInstantiate<Item>({1, 0, 0}, kNoRotation);
  pool.PoolDestroy(item);

  SceneObject& shelf = Make("Shelf");
  shelf.SetPosition({0, 5, 0});
  // The position is relative to the given parent: (2, 0, 0) on a shelf at height 5 lands at (2, 5,
  // 0).
  EXPECT_EQ(&pool.PoolInstantiate({2, 0, 0}, kNoRotation, &shelf), &item.Object());
  EXPECT_TRUE(IsNear(item.Object().Position(), {2, 5, 0}));
  // With the default notification type an item hears only that it is enabled and disabled.
  EXPECT_EQ(item.trace, "on off on ");
}

TEST_F(PoolTest, AnObjectReleasedTwiceIsHandedOutOnce) {
  SceneObject& object = pool.PoolInstantiate();
  pool.PoolDestroy(object);
  pool.PoolDestroy(object);
  // If the double release had stored the object twice, both calls would return the same one.
  EXPECT_NE(&pool.PoolInstantiate(), &pool.PoolInstantiate());
}

TEST_F(PoolTest, ItKeepsNoMoreThanItsCapacityAndSkipsTheDestroyed) {
  pool.Capacity = 2;
  const std::vector<Ref<SceneObject>> out{pool.PoolInstantiate(), pool.PoolInstantiate(),
                                          pool.PoolInstantiate()};
  // With room for two, the third release destroys its object instead of caching it. The Ref turns
  // empty by the next step, and releasing it then is only logged.
  for (const auto& object : out) pool.PoolDestroy(object);
  Step();
  EXPECT_FALSE(out[2]);
  pool.PoolDestroy(out[2]);
  EXPECT_EQ(Logged("Attempt to destroy a null object"), 1);

  // The object released last is taken first, so the pool meets the destroyed out[1], logs it,
  // skips it and returns out[0].
  out[1]->DestroyNow();
  EXPECT_EQ(&pool.PoolInstantiate(), out[0].Get());
  EXPECT_EQ(Logged("The pool with the Crate_SceneSource prefab contains null entry"), 1);
}

TEST_F(PoolTest, EachKindOfNotificationReachesWhomItShould) {
  using enum PoolItemNotificationType;
  // Release is announced before the object is disabled and reuse after it is enabled, so the
  // object is active for both. The first creation announces nothing.
  const std::string messaged = "on OnPoolDestroy off on OnPoolInstantiate ";
  for (const auto& [type, root, lid] : {std::tuple<PoolItemNotificationType, std::string, std::string>{
                                            Interface, "on released off on reused ", "on off on "},
                                        {SendMessage, messaged, "on off on "},
                                        {BroadcastMessage, messaged, messaged}}) {
    pool.NotificationType = type;
    pool.PoolDestroy(pool.PoolInstantiate());
    // This object is never released, so the next type starts with an empty pool and a new object
    // whose trace is empty.
    const SceneObject& object = pool.PoolInstantiate();
    EXPECT_EQ(object.Get<Item>().trace, root);
    EXPECT_EQ(object.Child("Lid").Get<Item>().trace, lid);
  }
}

TEST_F(PoolTest, APlainTemplateIsPreloadedAndSlowClearingTakesAFrameAnObject) {
  TemplatePool& rocks = *manager.GetPool(Template("Rock", [](SceneObject&) {}), false);
  EXPECT_EQ(rocks.Cached(), 5);
  const std::size_t objects = Use<Scene>().ObjectCount();
  manager.CoDestroyPoolSlowly();
  // One cached object goes in each frame, so two steps leave 3 of 5.
  Step(2);
  EXPECT_EQ(rocks.Cached(), 3);
  manager.DestroyPool(rocks);
  Step();
  // Two rocks went slowly and three with their pool, while the crates' pool remains.
  EXPECT_EQ(Use<Scene>().ObjectCount(), objects - 5);
  EXPECT_EQ(manager.Pools().size(), 1u);
}

TEST_F(PoolTest, MistakesOfSetUpAreReported) {
  EXPECT_EQ(manager.GetPool(Template()), nullptr);
  // The null template is refused even though a pool with this ID exists.
  EXPECT_EQ(manager.GetPool(pool.ID(), Template()), nullptr);
  EXPECT_EQ(Logged("Trying to get pool for null object"), 2);
  Make("Second").Add<TemplatePoolManager>();
  EXPECT_EQ(TemplatePoolManager::Instance(), &manager);
  EXPECT_EQ(Logged("more than one instance of TemplatePoolManager"), 1);

  // The fixture's manager reference is dead from here on, so the checks go through Instance().
  manager.Object().DestroyNow();
  Make("Next", [&](SceneObject& root) {
    auto& pools = root.Add<TemplatePoolManager>().predefinedPools;
    // Of the three entries only the first crate gets a pool; the repeated ID and the null source
    // are each logged.
    for (const Template& source : {Template(crate), Template(crate), Template()}) {
      pools.emplace_back(std::make_unique<TemplatePool>())->sourcePrefab = source;
    }
  });
  EXPECT_EQ(TemplatePoolManager::Instance()->Pools().size(), 1u);
  EXPECT_EQ(Logged("several pools with the same ID"), 1);
  EXPECT_EQ(Logged("Creating pool with null prefab!"), 1);
}

TEST_F(PoolTest, ADespawnerReturnsItsObjectAfterEveryUse) {
  const Template spark("Spark", [](SceneObject& root) {
    auto& despawner = root.Add<PoolDespawner>();
    despawner.targetPoolID = -7;
    despawner.despawnDelayed = true;
    despawner.delay = 0.5f;
  });
  manager.GetPool(-7, spark)->NotificationType = PoolItemNotificationType::Interface;
  // The second round shows that the delay starts again with every use: still active after 0.45
  // seconds, back in the pool by 0.55.
  for (int use = 0; use < 2; ++use) {
    const SceneObject& object = *TemplatePoolExtensions::PoolInstantiate(spark, -7);
    StepSeconds(0.45);
    EXPECT_TRUE(object.IsActive());
    StepSeconds(0.1);
    EXPECT_FALSE(object.IsActive());
  }
}

TEST_F(PoolTest, ADespawnerWhosePoolIsMissingSaysSoAndStays) {
  const SceneObject& stray = Make("Stray", [&](SceneObject& root) {
    auto& despawner = root.Add<PoolDespawner>();
    // No pool has this ID. The despawner must log that once and leave its object active, without
    // creating a pool.
    despawner.targetPoolID = pool.ID() + 1;
    despawner.despawnDelayed = true;
  });
  StepSeconds(0.1);
  EXPECT_TRUE(stray.IsActive());
  EXPECT_EQ(Logged("There is no pool"), 1);
  EXPECT_EQ(manager.Pools().size(), 1u);
}

TEST_F(PoolTest, ADespawnerWaitsForItsSoundButNotForParticlesThatAreNotThere) {
  const Template radio("Radio", [](SceneObject& root) {
    auto& despawner = root.Add<PoolDespawner>();
    despawner.targetPoolID = -7;
    despawner.despawnOnAudioSourceStop = despawner.despawnOnParticlesDead = true;
  });
  const SceneObject& bare = *TemplatePoolExtensions::PoolInstantiate(radio, -7);
  SceneObject& playing = *TemplatePoolExtensions::PoolInstantiate(radio, -7);
  // The speaker is added after the object has left its pool, so the despawner has to find the
  // source later than that.
  auto& source = playing.AddChild("Speaker").Add<AudioSource>();
  source.clip = AudioClip::Load("music");
  source.Play();

  StepSeconds(2.5);
  // With neither a sound nor particles to wait for, the bare object goes back. The other stays
  // until its source stops, although it has no particles either.
  EXPECT_FALSE(bare.IsActive());
  EXPECT_TRUE(playing.IsActive());
  source.Stop();
  StepSeconds(1);
  EXPECT_FALSE(playing.IsActive());
}

TEST(MemoryPoolTest, AFreedObjectComesBackReset) {
  struct Counter : IPoolable {
    void Reset() override { count = 0; }
    int count = 0;
  };
  MemoryPool<Counter> pool(0);
  auto counter = pool.Get();
  // The pool keeps the freed object alive, so its address can be compared after the second Get.
  Counter* const first = counter.get();
  counter->count = 3;
  pool.Free(std::move(counter));
  counter = pool.Get();
  EXPECT_EQ(counter.get(), first);
  EXPECT_EQ(counter->count, 0);
}

}  // namespace
}  // namespace framework
