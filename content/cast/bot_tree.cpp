#include "content/cast/bot_tree.h"

#include "engine/assets/assets.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/behavior/tree_builders.h"
#include "game/characters/bots/tasks/combat_tasks.h"
#include "game/characters/bots/tasks/conditionals.h"
#include "game/characters/bots/tasks/errand_tasks.h"
#include "game/characters/bots/tasks/idle_tasks.h"
#include "game/characters/player/third_person_action.h"
#include "game/layers.h"
#include "game/shortcuts.h"

namespace content {
namespace {

using namespace bt;
using bt::Sequence;

/// Long enough for one swing, and too short for a second.
constexpr float kSwingSeconds = 0.7f;
constexpr float kStrollSeconds = 12;

/// Does what a conditional calls for by failing, and goes on whatever comes of it.
TaskPtr When(TaskPtr conditional, TaskPtr action) {
  return Selector(std::move(conditional), ForceSuccess(std::move(action)));
}

/// The same, and it breaks off whatever else the bot is doing.
TaskPtr AsSoonAs(TaskPtr conditional, TaskPtr action) {
  return Selector(Aborts::LowerPriority, std::move(conditional), ForceSuccess(std::move(action)));
}

/// Standing up leaves the agent stopped. Setting off for home, if only for a moment, releases it.
TaskPtr GetUp() { return Selector(Leaf<BotStandUp>(), TimeLimit(0.5f, Leaf<BotLockHouse>())); }

TaskPtr Raid(const BotTuning& tuning) {
  // At a full house the first way home only makes room.
  TaskPtr carryHome = Selector(Leaf<BotStealMimbletToHouse>(), Leaf<BotStealMimbletToHouse>());
  return Cooldown(tuning.secondsBetweenRaids,
                  Sequence(TimeLimit(tuning.errandSeconds, Leaf<BotStealMimblet>()), std::move(carryHome)));
}

TaskPtr Lock(const BotTuning& tuning) {
  return Cooldown(tuning.secondsBetweenLocks, TimeLimit(tuning.errandSeconds, Leaf<BotLockHouse>()));
}

/// Strolls to a patrol point with its eyes open. It succeeds if it sees the player on the way.
TaskPtr StrollAndWatch(SceneObject& bot) {
  TaskPtr forget = Do([&bot] { bot.Get<BehaviorTree>().SetBool(BotVariable::kIsDetectedPlayer, false); });
  TaskPtr watch = Leaf<LookAround>([&](LookAround& task) {
    task.eye = bot;
    task.playerLayer = {Layer::Player};
  });
  TaskPtr untilSeen =
      Selector(Aborts::Self, Invert(Leaf<IsPlayerVisible>()), TimeLimit(kStrollSeconds, Leaf<BotPatrol>()));
  return Sequence(std::move(forget), Race(std::move(watch), std::move(untilSeen)));
}

/// Chases and swings once, for as long as nobody else has just struck the player.
TaskPtr Fight(const BotTuning& tuning) {
  TaskPtr isFairGame = If([=] { return PlayerAction().SecondsSinceHit() > tuning.playerRecoverySeconds; });
  TaskPtr chase =
      Sequence(Aborts::Self, std::move(isFairGame), TimeLimit(tuning.chaseSeconds, Leaf<BotChase>()));
  return Cooldown(tuning.secondsBetweenChases,
                  Sequence(std::move(chase), TimeLimit(kSwingSeconds, Leaf<BotAttack>())));
}

/// A bot that does not feel like fighting walks on all the same.
TaskPtr Patrol(SceneObject& bot, const BotTuning& tuning) {
  TaskPtr walkOn = TimeLimit(kStrollSeconds, Leaf<BotPatrol>());
  return ForceSuccess(Sequence(StrollAndWatch(bot), Selector(Fight(tuning), std::move(walkOn))));
}

}  // namespace

BotTuning LoadBotTuning() {
  const Json json = Assets::ReadJson("tuning/bots.json");
  const auto read = [&](std::string_view key) {
    const auto value = json.Get<float>(key);
    if (value <= 0) json[key].Fail("must be above 0");
    return value;
  };
  return {.viewRange = read("viewRange"),
          .attackRange = read("attackRange"),
          .chaseSeconds = read("chaseSeconds"),
          .secondsBetweenChases = read("secondsBetweenChases"),
          .playerRecoverySeconds = read("playerRecoverySeconds"),
          .secondsBetweenRaids = read("secondsBetweenRaids"),
          .secondsBetweenLocks = read("secondsBetweenLocks"),
          .errandSeconds = read("errandSeconds")};
}

TaskPtr MakeBotTree(SceneObject& bot, const BotTuning& tuning) {
  return Repeat(
      Sequence(AsSoonAs(Leaf<IsStun>(), Leaf<BotStun>()),  //
               AsSoonAs(Leaf<IsHit>(), GetUp()),           //
               Leaf<BotWait>(),                            //
               When(Leaf<CheckBuyMimblet>(), TimeLimit(tuning.errandSeconds, Leaf<BotBuyMimblet>())),
               When(Leaf<CheckStealMimblet>(), Raid(tuning)),  //
               When(Leaf<CheckReturnToLock>(), Lock(tuning)),  //
               Patrol(bot, tuning)));
}

}  // namespace content
