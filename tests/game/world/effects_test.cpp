/*
 * Checks how effects, the camera shake and the timeline behave frame by frame. The pooled effects
 * are built from a template made by the test and followed from Take() until they are back in their
 * pool, and two further tests look at smoke and shaking in the running game. The shake and the
 * timeline are each driven alone on a small object, with counters that record how often their
 * callbacks run.
 */
#include <limits>

#include "engine/async/timeline.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/scene.h"
#include "framework/core/pools/template_pool_manager.h"
#include "game/characters/camera/camera_collider.h"
#include "game/characters/camera/camera_controller.h"
#include "game/characters/camera/follow_player.h"
#include "game/data/object_pool.h"
#include "game/shortcuts.h"
#include "game/world/effects/effect.h"
#include "game/world/effects/shake_camera.h"
#include "game/world/effects/timeline_manager.h"
#include "game/world/game_controller.h"
#include "tests/game/data/data_test.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

// Infinity equals itself, so "has not happened" can be tested with a plain comparison.
constexpr double kNever = std::numeric_limits<double>::infinity();

/// The registry's effect, built by the test: a steady sparkle, so that the end of its emission shows.
struct EffectLook {
  bool clearParticle = false;
  bool isLoop = false;
  float waitToDestroyTime = 0.8f;
  float scale = 1;
};

class PooledEffectTest : public DataTest {
 protected:
  // Sets up pooling by hand: the manager that WaitingInPool() finds through Instance(), and the
  // ObjectPool that holds the registry of effects.
  PooledEffectTest() {
    Launch();
    Make("Pools").Add<TemplatePoolManager>();
    Game().objectPool = std::make_shared<ObjectPool>();
  }

  /// Each call makes a new template, and so a new pool.
  static void UseTemplate(EffectLook look) {
    // Replaces the registry's entry, so every later Take() uses the new template. The look is
    // captured by value because the builder is kept in the registry after this call has returned.
    Pool()._Effects[EffectType::vfx_Smoke] = {"Sparkle", [look](SceneObject& root) {
                                                root.SetLocalScale(Vec3(look.scale));
                                                auto& particles = root.Add<ParticleSystem>("sparkle");
                                                // A looping effect's particles start by themselves.
                                                particles.playsOnEnable = look.isLoop;
                                                auto& effect = root.Add<Effect>();
                                                effect.effectType = EffectType::vfx_Smoke;
                                                effect.particleSystem = particles;
                                                // Set for the looping case too, which shows that
                                                // looping alone keeps an effect from going back.
                                                effect.seftDestroy = true;
                                                effect.isLoop = look.isLoop;
                                                effect.clearParticle = look.clearParticle;
                                                effect.waitToDestroyTime = look.waitToDestroyTime;
                                              }};
  }

  static Ref<Effect> Take(Vec3 position = Vec3(0)) {
    return Pool().InstantiateEffect(EffectType::vfx_Smoke, position);
  }
  static int WaitingInPool() {
    // The pool is looked up by the current entry, so instances of an earlier template are not
    // counted.
    return TemplatePoolManager::Instance()->GetPool(Pool()._Effects[EffectType::vfx_Smoke])->Cached();
  }
};

TEST_F(PooledEffectTest, AnEffectStopsAndGoesBackToItsPoolAfterItsTimeUnlessItLoops) {
  struct Ending {
    const char* name;
    EffectLook look;
    /// Seconds after it was taken.
    double stopsEmittingAt;
    double returnsAt;
  };
  // Both endings stop emitting after the default wait of 0.8 seconds. Cleared particles vanish at
  // once and the effect goes with them, while the others get 0.5 seconds more to fade, which makes
  // 1.3.
  const Ending endings[] = {
      {"cleared", {.clearParticle = true}, 0.8, 0.8},
      {"left to fade", {.clearParticle = false}, 0.8, 1.3},
      {"looping", {.isLoop = true}, kNever, kNever},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    UseTemplate(ending.look);
    const Ref<Effect> effect = Take();
    double stoppedAt = kNever, wentAt = kNever;
    // The time is that after the step, so it starts at one frame and not at zero. The limit of 6
    // seconds ends the looping case, which never leaves by itself.
    for (double now = kFrame; now < 6 && wentAt == kNever; now += kFrame) {
      Step();
      // Comes before the check for leaving, so an effect that stops and goes within the same frame
      // still has its stop recorded.
      if (stoppedAt == kNever && !effect->particleSystem->IsEmitting()) stoppedAt = now;
      if (!effect->Object().IsActive()) {
        wentAt = now;
      } else if (stoppedAt != kNever) {
        ASSERT_TRUE(effect->particleSystem->IsAlive()) << "its last particles fade out before it goes";
      }
    }
    if (ending.returnsAt == kNever) {
      EXPECT_EQ(stoppedAt, kNever);
      EXPECT_EQ(wentAt, kNever);
    } else {
      EXPECT_NEAR(stoppedAt, ending.stopsEmittingAt, kFrame);
      EXPECT_NEAR(wentAt, ending.returnsAt, kFrame);
      // Both ends fall on frames of one run, so the length of the fade is exact to the frame.
      EXPECT_NEAR(wentAt - stoppedAt, ending.returnsAt - ending.stopsEmittingAt, kFrame / 2);
    }
    // Has to be read before the next Take(), which would empty the pool again.
    EXPECT_EQ(WaitingInPool(), ending.returnsAt == kNever ? 0 : 1);
    const Ref<Effect> next = Take();
    // An effect that went back is handed out again as the same object. One that still loops is in
    // use, so the pool must supply another.
    EXPECT_EQ(next == effect, ending.returnsAt != kNever);
    // Both return to this case's pool, and not to the next case's, which takes the same effect type.
    for (const Ref<Effect>& taken : {effect, next}) taken->DestroyEffect();
  }
}

TEST_F(PooledEffectTest, AScaledEffectComesOutOfThePoolAgainAtItsTemplatesScale) {
  UseTemplate({.waitToDestroyTime = 0.5f, .scale = 2});
  SceneObject& carrier = Make("Carrier");
  // The parent's offset and the scale of 5 are leftovers of one use that must not reach the next.
  carrier.SetPosition({10, 0, 0});
  const Ref<Effect> first = Take({1, 0, 0});
  first->Object().SetParent(&carrier);
  first->Object().SetLocalScale(Vec3(5));
  // The wait of 0.5 seconds and the fade of 0.5 seconds make 1, and the rest is margin.
  StepSeconds(1.05);
  ASSERT_FALSE(first->Object().IsActive());
  EXPECT_EQ(first->Object().Parent(), nullptr);
  EXPECT_TRUE(IsNear(first->Object().LocalScale(), Vec3(2)));

  const Ref<Effect> next = Take({0, 0, 3});
  EXPECT_EQ(next, first) << "the pool hands out what it was given back";
  EXPECT_TRUE(IsNear(next->Object().LocalScale(), Vec3(2)));
  EXPECT_TRUE(IsNear(next->Object().Position(), {0, 0, 3}));
  // Still within the wait of 0.5 seconds, so an effect that started again must be emitting.
  StepSeconds(0.25);
  EXPECT_TRUE(next->particleSystem->IsEmitting()) << "it plays each time that it is taken";
}

class SceneEffectsTest : public GameTest {
 protected:
  /// The effects that play, and not those that wait in their pool.
  static std::vector<Ref<Effect>> Playing() { return Use<Scene>().FindAll<Effect>(); }
};

TEST_F(SceneEffectsTest, EachNewOutfitPuffsTheSameSmokeAtFiveTimesItsSize) {
  Start();
  // The first puff has to be gone, or the count of one below would include it.
  ASSERT_TRUE(StepUntil([] { return Playing().empty(); }, 2)) << "the outfit put on at the start puffs too";
  Root().EquipSkin(CharacterType::Kitty);
  Step(2);
  ASSERT_EQ(Playing().size(), 1u);
  // Kept past the effect's end, to look at its scale in the pool and to recognise it when it comes
  // out again.
  const Ref<Effect> smoke = Playing().front();
  EXPECT_EQ(smoke->Type(), EffectType::vfx_Smoke);
  EXPECT_TRUE(IsNear(smoke->Object().Position(), Pilot::Position()));
  EXPECT_TRUE(IsNear(smoke->Object().LocalScale(), Vec3(5)));

  StepSeconds(1.05);
  ASSERT_TRUE(Playing().empty());
  // The fivefold size belongs to one use only. Left in place, it could build up to 25 with the
  // next outfit if the size were multiplied.
  EXPECT_TRUE(IsNear(smoke->Object().LocalScale(), Vec3(1)));
  Root().EquipSkin(CharacterType::Default);
  Step(2);
  // Comparing whole lists checks both that one effect plays and that it is the pooled one.
  EXPECT_EQ(Playing(), std::vector{smoke});
  EXPECT_TRUE(IsNear(smoke->Object().LocalScale(), Vec3(5)));
}

TEST_F(SceneEffectsTest, WhileTheRigShakesItNeitherFollowsNorAvoidsWalls) {
  Start();
  const CameraController& rig = *Root()._CameraController;
  const Vec3 base = rig.Object().LocalPosition();
  Root().ShakeCamera(0.5f, 0.3f);
  // These frames have to lie within the half second of the shake, since the two components are off
  // only while it runs.
  for (int frame = 0; frame < 25; ++frame) {
    Step();
    ASSERT_FALSE(rig._FollowPlayer->IsEnabled() || rig._CameraCollider->IsEnabled());
    // The small addition allows for float rounding at the very edge of the magnitude.
    ASSERT_LE(Distance(rig.Object().LocalPosition(), base), 0.3f + 1e-4f);
  }
  StepSeconds(0.2);
  EXPECT_TRUE(rig._FollowPlayer->IsEnabled() && rig._CameraCollider->IsEnabled());
}

class ShakeCameraTest : public EngineTest {
 protected:
  // The holder stands at (0, 5, 0), so the rig's world position is (1, 7, 3). A shake that mixed
  // up local and world positions would not come back to this value.
  static constexpr Vec3 kBase{1, 2, 3};

  ShakeCameraTest() {
    Make("Holder", [this](SceneObject& holder) {
      holder.SetPosition({0, 5, 0});
      rig = holder.AddChild("Rig", kBase);
      shake = rig->Add<ShakeCamera>();
    });
  }

  // The callback keeps a reference to the count, so the count must live for as long as the shake
  // can still call it.
  Callback<> Counter(int& count) const {
    return {rig.Get(), [&count] { ++count; }};
  }

  Ref<SceneObject> rig;
  Ref<ShakeCamera> shake;
};

TEST_F(ShakeCameraTest, AShakeJoltsTheRigWithinItsMagnitudeForItsDurationThenPutsItBack) {
  struct Jolt {
    const char* name;
    float duration;
    float magnitude;
  };
  for (const auto& [name, duration, magnitude] :
       {Jolt{"none", 0, 0.5f}, Jolt{"short", 0.2f, 0.5f}, Jolt{"long", 1, 0.1f}}) {
    SCOPED_TRACE(name);
    int starts = 0, ends = 0;
    shake->StartShake(duration, magnitude, Counter(starts), Counter(ends));
    EXPECT_EQ(starts, 1);
    // A duration of zero calls both callbacks inside StartShake(). The loop below is then skipped,
    // and the frames and the farthest distance stay at 0.
    EXPECT_EQ(ends, duration == 0 ? 1 : 0) << "only a shake of no time is over at once";
    int frames = 0;
    float farthest = 0;
    // Measures before stepping, so the last sample is taken while the shake still runs. The cap of
    // 100 frames keeps a shake that never ends from hanging the test.
    for (; ends == 0 && frames < 100; ++frames) {
      farthest = std::max(farthest, Distance(rig->LocalPosition(), kBase));
      Step();
    }
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(frames * kFrame, duration, 1.5 * kFrame);
    EXPECT_LE(farthest, magnitude + 1e-4f);
    if (duration > 0) {
      // Without a lower bound, a shake that never moved the rig would pass.
      EXPECT_GT(farthest, magnitude / 2);
    }
    EXPECT_EQ(rig->LocalPosition(), kBase);
    // More frames after the end show that nothing moves the rig any longer and that neither
    // callback runs twice.
    Step(5);
    EXPECT_EQ(rig->LocalPosition(), kBase);
    EXPECT_EQ(starts + ends, 2);
  }
}

TEST_F(ShakeCameraTest, ANewShakeCancelsTheRunningOneAndStartsFromWhereItLeftTheRig) {
  int firstEnds = 0, secondStarts = 0, secondEnds = 0;
  shake->StartShake(1, 0.5f, {}, Counter(firstEnds));
  Step(10);
  const Vec3 displaced = rig->LocalPosition();
  // If the rig happened to be at its base now, the checks below could not tell the two resting
  // places apart.
  ASSERT_FALSE(IsNear(displaced, kBase));

  shake->StartShake(0.2f, 0.5f, Counter(secondStarts), Counter(secondEnds));
  EXPECT_EQ(secondStarts, 1);
  StepSeconds(0.25);
  EXPECT_EQ(secondEnds, 1);
  // The second shake takes the position it finds as its base, so it returns the rig there and not
  // to kBase.
  EXPECT_EQ(rig->LocalPosition(), displaced);
  // Goes past the time when the first shake would have ended. Its end callback stays silent
  // because it was cancelled.
  StepSeconds(1);
  EXPECT_EQ(firstEnds, 0);
  EXPECT_EQ(rig->LocalPosition(), displaced) << "the first shake does not put the rig back";
}

class TimelineTest : public EngineTest {
 protected:
  static constexpr float kLength = 2;

  TimelineTest() {
    Make("Intro", [this](SceneObject& object) {
      player = object.Add<TimelinePlayer>();
      // The track gets its progress as a share of its length, so 0.5 of 2 seconds shows as 0.25.
      player->AddTrack({.duration = kLength, .apply = [this](float share) { shown = share; }});
      manager = object.Add<TimelineManager>();
    });
    player->stopped.Connect(player.Get(), [this] { ++stops; });
  }

  /// Frames shorter than the flash's delay.
  void Advance(float seconds) {
    constexpr float kShortFrame = 0.005f;
    // Half a frame is taken off the limit so that rounding cannot add a step. For 0.01 seconds the
    // limit is 0.0075, which gives exactly two frames.
    for (float passed = 0; passed < seconds - kShortFrame / 2; passed += kShortFrame) {
      engine->Step(kShortFrame);
    }
  }

  Ref<TimelinePlayer> player;
  Ref<TimelineManager> manager;
  /// The share of the track that the player shows.
  float shown = 0;
  int stops = 0;
};

TEST_F(TimelineTest, TheBindingsPlayPauseAndStopTheTimeline) {
  manager->PlayTimline();
  StepSeconds(0.5);
  EXPECT_NEAR(player->CurrentTime(), 0.5f, 0.02f);
  EXPECT_NEAR(shown, 0.25f, 0.01f);
  manager->Pause();
  StepSeconds(0.5);
  // Paused time does not count, and the next play goes on from 0.5 instead of starting over.
  EXPECT_NEAR(player->CurrentTime(), 0.5f, 0.02f);
  manager->PlayTimline();
  StepSeconds(0.5);
  EXPECT_NEAR(player->CurrentTime(), 1, 0.02f);
  EXPECT_EQ(stops, 0);

  manager->Stop();
  StepSeconds(0.5);
  EXPECT_FALSE(player->IsPlaying());
  // Unlike a pause, a stop takes the time back to zero, and it signals once.
  EXPECT_EQ(player->CurrentTime(), 0);
  EXPECT_EQ(stops, 1);

  manager->OnCameraStart();
  EXPECT_EQ(Logged("Active virtual camera"), 1);
}

TEST_F(TimelineTest, ARewindRunsTheTimeBackToItsStartAndStopsThere) {
  struct Rewind {
    const char* name;
    // A pointer to the method lets both rewinds go through the same checks.
    void (TimelineManager::*start)();
    float delay;
    float seconds;
  };
  for (const auto& [name, start, delay, seconds] :
       {Rewind{"slow", &TimelineManager::RewindTimeline, 0, 1.5f},
        Rewind{"flash", &TimelineManager::RewindTimelineFlash, 0.01f, 0.1f}}) {
    SCOPED_TRACE(name);
    player->SetTime(1.6f);
    manager->PlayTimline();
    // The previous rewind has already counted one stop.
    stops = 0;
    (manager.Get()->*start)();
    float passed = 0;
    // Takes times measured from the start of the rewind and steps only the difference. For the
    // flash these are 0.005, 0.06 and 0.12 seconds.
    const auto advanceTo = [&](float at) {
      Advance(at - passed);
      passed = at;
    };
    if (delay > 0) {
      advanceTo(delay / 2);
      EXPECT_GE(player->CurrentTime(), 1.6f) << "it waits for its delay";
    }
    advanceTo(delay + seconds / 2);
    // Halfway through, the time must lie between the two ends, which rules out a rewind that
    // simply jumps to zero.
    EXPECT_GT(player->CurrentTime(), 0.1f);
    EXPECT_LT(player->CurrentTime(), 1.5f);
    EXPECT_EQ(stops, 0);

    advanceTo(delay + seconds + 0.01f);
    EXPECT_EQ(player->CurrentTime(), 0);
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(stops, 1);
    // The timeline was playing before the rewind, so this shows that it neither plays on from zero
    // nor signals again.
    StepSeconds(0.5);
    EXPECT_EQ(player->CurrentTime(), 0);
    EXPECT_EQ(stops, 1);
  }
}

}  // namespace
}  // namespace game
