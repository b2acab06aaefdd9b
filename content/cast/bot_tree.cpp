#include "content/cast/bot_tree.h"

#include "engine/assets/assets.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/behavior/tree_builders.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/tasks/combat_tasks.h"
#include "game/characters/bots/tasks/conditionals.h"
#include "game/characters/bots/tasks/errand_tasks.h"
#include "game/characters/bots/tasks/idle_tasks.h"
#include "game/characters/player/third_person_action.h"
#include "game/layers.h"
#include "game/shortcuts.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/houses/house.h"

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

/// Breaks off whatever else the bot is doing. The action ends by failing, so the tree starts over and looks
/// anew.
TaskPtr AsSoonAs(TaskPtr conditional, TaskPtr action) {
  return Selector(Aborts::LowerPriority, std::move(conditional), std::move(action));
}

/// Standing up leaves the agent stopped, also when it is cut short. A bot on a spike trap stays pinned.
TaskPtr GetGoing(SceneObject& bot) {
  return Do([&bot] {
    if (!bot.Get<BotAction>()._stunFx->IsActive()) bot.Get<NavAgent>().SetStopped(false);
  });
}

bool IsGraceOver(const SceneObject& bot, const BotTuning& tuning) {
  return bot.Get<BehaviorTree>().Age() > tuning.graceSeconds;
}

/// It is called off when it would hit the player too early, or too soon again.
TaskPtr Raid(SceneObject& bot, const BotTuning& tuning) {
  auto steal = std::make_unique<BotStealMimblet>();
  TaskPtr untilUnfair = WaitFor([&bot, &steal = *steal, tuning] {
    const House* victim = steal.Victim();
    if (!victim || !victim->IsPlayers()) return false;
    return !IsGraceOver(bot, tuning) || victim->SecondsSinceRaid() < tuning.playerHouseRestSeconds;
  });
  return Cooldown(tuning.secondsBetweenRaids,
                  Race(TimeLimit(tuning.errandSeconds, std::move(steal)), std::move(untilUnfair)));
}

/// At a full house the first run only makes room.
TaskPtr CarryHome(SceneObject& bot) {
  const auto run = [&bot] {
    return When(If([&bot] { return !bot.Get<BotAction>()._StealSlot; }), Leaf<BotStealMimbletToHouse>());
  };
  return Sequence(run(), run());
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

/// Nobody strikes a player who is reading a panel, and a thief is left in peace for less long than others.
bool IsPlayerFairGame(const SceneObject& bot, const BotTuning& tuning) {
  const pThirdPersonAction& player = PlayerAction();
  const float peace = player.IsCarrying() ? tuning.playerRecoverySeconds : tuning.playerPeaceSeconds;
  return player.SecondsSinceHit() > peace && IsGraceOver(bot, tuning) && !Ui().IsAnyPopupActive();
}

/// Chases and swings once.
TaskPtr Fight(SceneObject& bot, const BotTuning& tuning) {
  TaskPtr isFairGame = If([&bot, tuning] { return IsPlayerFairGame(bot, tuning); });
  TaskPtr chase =
      Sequence(Aborts::Self, std::move(isFairGame), TimeLimit(tuning.chaseSeconds, Leaf<BotChase>()));
  return Cooldown(tuning.secondsBetweenChases,
                  Sequence(std::move(chase), TimeLimit(kSwingSeconds, Leaf<BotAttack>())));
}

/// A bot that does not feel like fighting walks on all the same.
TaskPtr Patrol(SceneObject& bot, const BotTuning& tuning) {
  TaskPtr walkOn = TimeLimit(kStrollSeconds, Leaf<BotPatrol>());
  return ForceSuccess(Sequence(StrollAndWatch(bot), Selector(Fight(bot, tuning), std::move(walkOn))));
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
          .graceSeconds = read("graceSeconds"),
          .playerRecoverySeconds = read("playerRecoverySeconds"),
          .playerPeaceSeconds = read("playerPeaceSeconds"),
          .secondsBetweenRaids = read("secondsBetweenRaids"),
          .playerHouseRestSeconds = read("playerHouseRestSeconds"),
          .secondsBetweenLocks = read("secondsBetweenLocks"),
          .errandSeconds = read("errandSeconds")};
}

TaskPtr MakeBotTree(SceneObject& bot, const BotTuning& tuning) {
  return Repeat(
      Sequence(AsSoonAs(Leaf<IsStun>(), Leaf<BotStun>()),    //
               AsSoonAs(Leaf<IsHit>(), Leaf<BotStandUp>()),  //
               GetGoing(bot),                                //
               Leaf<BotWait>(),                              //
               When(Leaf<CheckBuyMimblet>(), TimeLimit(tuning.errandSeconds, Leaf<BotBuyMimblet>())),
               When(Leaf<CheckStealMimblet>(), Raid(bot, tuning)),  //
               CarryHome(bot),                                      //
               When(Leaf<CheckReturnToLock>(), Lock(tuning)),       //
               Patrol(bot, tuning)));
}

}  // namespace content
