/*
 * Runs bots through single errands such as buying, stealing, carrying loot home and chasing, and
 * checks what that does to the houses, the road and the player's profile. A test starts the game
 * and prepares houses, locks or offers. It then gives a bot a small behavior tree through Order
 * and steps the game until Finish reports that the tree has stopped. Locks and a road with a
 * single offer leave the bot one target, so its choice is known in advance. Where the bot's own
 * mind matters, the test calls Release, after disabling any tree it had given.
 */
#include <set>

#include "engine/behavior/tree_builders.h"
#include "engine/navigation/nav_agent.h"
#include "engine/text/world_text.h"
#include "engine/ui/text.h"
#include "game/characters/bots/tasks/combat_tasks.h"
#include "game/characters/bots/tasks/errand_tasks.h"
#include "game/layers.h"
#include "game/ui/notices/warning_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"
#include "tests/game/rivals_test.h"

namespace game {
namespace {

using bt::Leaf;

class BotsTest : public RivalsTest {
 protected:
  /// Has a held bot run these tasks once, in place of its own mind.
  static BehaviorTree& Order(const BotController& bot, TaskPtr tasks) {
    // Every order adds a new tree to the bot's object, and nothing here takes an earlier one away.
    // An old order must therefore have finished or been disabled before the bot is asked for
    // something else.
    auto& tree = bot.Object().Add<BehaviorTree>(std::move(tasks));
    tree.Enable();
    return tree;
  }
  // Tells that the tree stopped within 90 seconds of game time, not that its tasks succeeded, so
  // the tests check the outcome separately.
  [[nodiscard]] bool Finish(const BehaviorTree& tree) {
    return StepUntil([&] { return !tree.IsRunning(); }, 90);
  }

  static std::ptrdiff_t CountMimblets(const House& house) {
    return std::ranges::count_if(SlotsOf(house), &Slot::IsOccupied);
  }
  // The four seconds give the bots' houses time to fill. Tests that don't depend on those mimblets
  // call Start alone.
  void StartWithFilledHouses() {
    Start();
    StepSeconds(4);
  }

  /// Has the bot pick up the player's only mimblet, with every other house locked.
  Slot& SendThief(const BotController& thief) {
    // With the bots' houses locked, the player's house is the one left open, so the slot stocked
    // next is the slot the thief must choose.
    for (const Ref<BotController>& bot : Houses().botLists) bot->Home().SetLockDoor();
    Slot& slot = Stock(PlayerHouse(), kSomeKind);
    // EXPECT is used because gtest's ASSERT macros can't stand in a function that returns a value.
    EXPECT_TRUE(Finish(Order(thief, Leaf<BotStealMimblet>())));
    EXPECT_EQ(thief._botAction->_StealSlot, &slot);
    return slot;
  }

  /// The only mimblet on the road from now on, standing where bots shop.
  static MimbletMonster& OnlyOffer() {
    MimbletSpawnManager& road = *Root()._mimbletSpawnManager;
    // The place is read before the road is cleared, because afterwards there is no mimblet left to
    // ask. The road must hold at least one when this is called.
    const Vec3 place = road.GetNearestMimbletToSpawnPoint()->Object().Position();
    // The exchange empties the road's list first and loops over the old contents, so changes to
    // that list during ReturnToPool can't disturb the loop.
    for (const Ref<MimbletMonster>& each : std::exchange(road.mimblets, {})) each->ReturnToPool();
    return Offer(kSomeKind, place);
  }
};

TEST_F(BotsTest, SixOrSevenBotsMoveIntoHousesOfTheirOwnWithAFewMimbletsEach) {
  StartWithFilledHouses();
  const auto& bots = Houses().botLists;
  EXPECT_TRUE(bots.size() == 6 || bots.size() == 7);
  std::set<std::string> names;
  for (const Ref<BotController>& bot : bots) {
    const House& home = bot->Home();
    names.insert(home.houseNameTxt->text);
    EXPECT_EQ(home.houseNameTxt->text, bot->_nameTxt->text);
    EXPECT_FALSE(home.IsPlayers() || home.SecondFloor().isUnlocked);
    // Accepts 3, 4 or 5 mimblets.
    EXPECT_NEAR(CountMimblets(home), 4, 1);
    EXPECT_TRUE(std::ranges::none_of(SlotsOf(home), &Slot::IsEarning));
  }
  // A set drops duplicates, so equal sizes mean that no two houses share a name.
  EXPECT_EQ(names.size(), bots.size());
}

TEST_F(BotsTest, ABotPurchaseLeavesTheRoadAndSparesASlotThatWasTakenMeanwhile) {
  StartWithFilledHouses();
  MimbletMonster& bought = OnlyOffer();
  const BehaviorTree& errand = Order(Bot(), Leaf<BotBuyMimblet>());
  // Two frames let the errand get under way, so the slot is filled after the bot has set out and
  // not before.
  Step(2);
  const Slot& taken = Stock(Bot().Home(), kSomeKind);
  // Kept so that the end of the test can tell the same lodger from another mimblet of the same
  // kind.
  const Ref<MimbletMonster> lodger = taken._mimbletMonster;
  const int gold = Profile().Gold;
  ASSERT_TRUE(Finish(errand));
  EXPECT_FALSE(Contains(Root()._mimbletSpawnManager->mimblets, &bought));

  // The errand ends before the mimblet is home, hence the second wait. A null slot fails the
  // assertion before it is dereferenced.
  ASSERT_TRUE(bought.slot && StepUntil([&] { return bought.slot->IsOccupied(); }, 90));
  EXPECT_EQ(bought.slot->_house, &Bot().Home());
  EXPECT_EQ(taken._mimbletMonster, lodger);
  EXPECT_FALSE(bought.slot->IsEarning());
  // The bot's purchase must not be charged to the player.
  EXPECT_EQ(Profile().Gold, gold);
}

TEST_F(BotsTest, ABotGivesUpOnAMimbletThatThePlayerBuysFirst) {
  prepareProfile = [](PlayerProfiles& profile) { profile.Gold = 1'000'000; };
  Start();
  MimbletMonster& wanted = OnlyOffer();
  const BehaviorTree& errand = Order(Bot(), Leaf<BotBuyMimblet>());
  Teleport(wanted);
  // The errand has to be running just before the player buys; otherwise the check that it has
  // stopped would pass for the wrong reason.
  ASSERT_TRUE(errand.IsRunning() && pilot->Buy(wanted));
  Step();
  EXPECT_FALSE(errand.IsRunning());
}

TEST_F(BotsTest, AThiefRaisesTheAlarmAndKeepsWhatItGetsHomeWithEvenToAFullHouse) {
  StartWithFilledHouses();
  BotController& thief = Bot();
  while (thief.Home().GroundFloor().GetSlotEmpty() >= 0) Stock(thief.Home(), kSomeKind);
  // Taken before the theft, as the measure for the slower walk with loot.
  const float emptyHandedSpeed = thief._botAction->_Agent->speed;
  const Slot& slot = SendThief(thief);
  // The slot ends up empty, so the loot needs a reference of its own to be found in the thief's
  // house later.
  const Ref<MimbletMonster> loot = slot._mimbletMonster;
  StepSeconds(1.5);
  EXPECT_TRUE(Ui().warningPanel->IsVisible());
  EXPECT_EQ(Ui().warningPanel->warningText->text, fmt::format("Someone is stealing your {}", kSomeKind));
  EXPECT_EQ(slot.money, 0);
  EXPECT_LT(thief._botAction->_Agent->speed, emptyHandedSpeed);
  EXPECT_EQ(Profile().mimbletInventory.size(), 1u) << "it is the player's until it is put down";

  ASSERT_TRUE(Finish(Order(thief, Leaf<BotStealMimbletToHouse>())));
  EXPECT_EQ(CountMimblets(thief.Home()), 5) << "the first run only makes room";
  // The loot is still undelivered after the first run, so the same order is given again, now that
  // a slot is free.
  ASSERT_TRUE(Finish(Order(thief, Leaf<BotStealMimbletToHouse>())));
  EXPECT_EQ(loot->slot->_house, &thief.Home());
  EXPECT_EQ(slot._state, SlotState::Empty);
  EXPECT_FALSE(Ui().warningPanel->IsVisible());
  // The loss must also be in the save, so the player's house is looked at again after a relaunch.
  Relaunch();
  EXPECT_FALSE(PlayerHouse().HasMimblet());
}

TEST_F(BotsTest, TheBatGetsAStolenMimbletBackAndTheThiefGetsUpAgain) {
  Start();
  BotController& thief = Bot();
  const Slot& slot = SendThief(thief);
  BehaviorTree& getaway = Order(thief, Leaf<BotStealMimbletToHouse>());
  ASSERT_TRUE(pilot->Strike(thief));
  // The getaway is switched off before the bot gets its own mind back, so that two trees don't
  // steer it at once.
  getaway.Disable();
  Release(thief);
  StepSeconds(1.2);
  EXPECT_TRUE(slot.IsOccupied());
  EXPECT_GT(slot.money, 0);
  EXPECT_TRUE(IsNear(slot._mimbletMonster->Object().Position(), slot._mimbletPos->Position()));

  // The bot has been down for at least 1.2 seconds here. It must lie within 0.1 of this spot for
  // another 1.5 seconds, and then get more than 3 away from it.
  const Vec3 fallen = thief.Object().Position();
  StepSeconds(1.5);
  EXPECT_TRUE(thief.IsHitAttack() && IsNear(thief.Object().Position(), fallen, 0.1f));
  EXPECT_TRUE(
      StepUntil([&] { return !thief.IsHitAttack() && Distance(thief.Object().Position(), fallen) > 3; }));
}

TEST_F(BotsTest, ALockTurnsAThiefBackOnItsWay) {
  Start();
  for (const Ref<BotController>& bot : Houses().botLists) bot->Home().SetLockDoor();
  const Slot& slot = Stock(PlayerHouse(), kSomeKind);
  const BehaviorTree& raid = Order(Bot(), Leaf<BotStealMimblet>());
  StepSeconds(0.5);
  // Shows that the raid was still on before the door was locked, so its end one frame later is due
  // to the lock.
  ASSERT_TRUE(raid.IsRunning());
  PlayerHouse().SetLockDoor();
  Step();
  EXPECT_FALSE(raid.IsRunning());
  EXPECT_TRUE(slot.IsOccupied());
}

TEST_F(BotsTest, ABotThatIsHitAgainJustAsItGetsUpStillRecovers) {
  Start();
  BotController& bot = Bot();
  Release(bot);
  bot.TakeDamage(&Player().Object());
  // The second blow lands at 2.9 seconds and the bot must be up within 0.3 more, at about 3.2
  // seconds from the first blow. A blow that started the fall over would miss that limit.
  StepSeconds(2.9);
  bot.TakeDamage(&Player().Object());
  ASSERT_TRUE(StepUntil([&] { return !bot.IsHitAttack(); }, 0.3));
  // No frame passes between getting up and this blow, which is the moment the test is about.
  bot.TakeDamage(&Player().Object());
  EXPECT_TRUE(StepUntil([&] { return !bot.IsHitAttack(); }, 4));
}

TEST_F(BotsTest, ABotSeesOnlyAheadAndRunsThePlayerDownFromAnySeat) {
  Start();
  for (const Ref<BotController>& bot : Houses().botLists) {
    SCOPED_TRACE(NameOf(bot->_vehicleType));
    // Gives the task the bot's own object as its eye and limits what it looks for to the player's
    // layer.
    const auto look = [&](LookAround& task) {
      task.eye = bot->Object();
      task.playerLayer = {Layer::Player};
    };
    const Vec3 post = Inside(bot->Home(), 15), ahead = bot->Home().Object().Forward();
    Put(*bot, post);
    bot->Object().SetForward(ahead);
    // First 6 behind the bot, where half a second must bring no target, then 6 ahead, where the
    // bot has to reach and hit the player within 3 seconds.
    Teleport(post - ahead * 6.0f);
    BehaviorTree& mind = Order(*bot, bt::Race(Leaf<LookAround>(look),
                                              bt::Repeat(bt::Sequence(Leaf<BotChase>(), Leaf<BotAttack>()))));
    StepSeconds(0.5);
    EXPECT_FALSE(bot->_attackTarget);
    Teleport(post + ahead * 6.0f);
    EXPECT_TRUE(StepUntil([] { return PlayerAction()._IsHit; }, 3));
    // The bot is stopped before the wait, so that it can't strike again while the player gets up.
    // The next bot then meets a player who is standing.
    mind.Disable();
    ASSERT_TRUE(StepUntil([] { return !PlayerAction()._IsHit; }, 4));
  }
}

}  // namespace
}  // namespace game
