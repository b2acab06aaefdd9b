/*
 * Locks houses in the running game and checks whom the bars keep out, whom they throw out and when
 * they open. A lock starts when its owner steps on a pad, when a video is paid for, or directly
 * through SetLockDoor(). Its state is read from the walls, from the sign beside the pad and from
 * IsUnlocked(), which have to agree. Time is advanced in game steps, so the ends of the countdowns
 * can be checked closely.
 */
#include <map>

#include "engine/navigation/nav_agent.h"
#include "engine/text/world_text.h"
#include "engine/ui/text.h"
#include "framework/core/utils/time_utils.h"
#include "game/world/houses/unlock_floor_reward.h"
#include "game/world/locks/house_door.h"
#include "game/world/pickups/progress_reward.h"
#include "tests/game/rivals_test.h"

namespace game {
namespace {

class LocksTest : public RivalsTest {
 protected:
  static bool IsBarred(const FloorManager& floor) { return floor.houseDoor->wallLock->IsActiveInHierarchy(); }
  static const std::string& Label(const LockBase& pad) { return pad.lockHouseTimerTxt->text; }
  // The sign of a running lock, with its prefix. An idle sign shows the bare time, so comparing
  // the whole text tells the two apart.
  static std::string Countdown(int seconds) { return "锁定: " + TimeUtils::FormatTime(seconds); }

  /// Steps on the free pad of the bot's own house, and off it again.
  void LockUp(BotController& bot) {
    Put(bot, bot._botAction->LockHouse()->Position());
    Put(bot, bot.Home().GetMimbletPoint().Position());
  }

  void PushInto(const House& house) {
    Teleport(house.GetPlayerPoint());
    // The direction is worked out anew each frame, so a player who is pushed aside or thrown back
    // still heads for the door.
    for (int frame = 0; frame < 180; ++frame) pilot->Push(Inside(house, 30) - Pilot::Position());
    pilot->Stop();
  }
};

TEST_F(LocksTest, ThePlayersLockThrowsAThiefOutLetsTheOwnerThroughAndEndsOnTime) {
  Start();
  House& home = PlayerHouse();
  const LockBase& pad = *home.GroundFloor().lockBase;
  const int seconds = Config().lockDurationSeconds;
  Slot& slot = Stock(home, kSomeKind);
  Put(Bot(), pad.Object().Position());
  EXPECT_TRUE(home.IsUnlocked()) << "a stranger cannot lock it";
  Put(Bot(), Inside(home));
  // The thief must be inside with the loot when the lock falls, so that throwing him out also has
  // to bring the mimblet back.
  Bot()._botAction->StealMimblet(slot);

  Teleport(*pad.lockBaseButton);
  const double lockedAt = run->Seconds();
  EXPECT_TRUE(IsBarred(home.GroundFloor()));
  EXPECT_EQ(Label(pad), Countdown(seconds));
  EXPECT_TRUE(IsAtHome(Bot()));
  EXPECT_TRUE(slot.IsOccupied() && slot.IsEarning());
  // The house holds a mimblet again, so its lock is what has to keep it out of the pick.
  EXPECT_NE(Houses().GetRandomUnlockedHouseWithMimblet(Bot()._houseId), &home);

  PushInto(home);
  EXPECT_TRUE(IsIn(home, Player()));
  Teleport(*pad.lockBaseButton);
  Teleport(home.GetPlayerPoint());
  ASSERT_TRUE(StepUntil([&] { return home.IsUnlocked(); }, seconds));
  EXPECT_NEAR(run->Seconds() - lockedAt, seconds, 0.1) << "a second step on the pad adds no time";
  EXPECT_FALSE(IsBarred(home.GroundFloor()));
  // IsUnlocked() is already true here, so the end of a lock opens only what the owner has bought.
  EXPECT_TRUE(IsBarred(home.SecondFloor())) << "it has not been bought";
  EXPECT_EQ(Label(pad), TimeUtils::FormatTime(seconds));
}

TEST_F(LocksTest, ABotThatWalksIntoThePlayersLockIsThrownBackIntoTheYard) {
  Start();
  House& home = PlayerHouse();
  home.SetLockDoor();
  const Vec3 outward = home.Object().Forward();
  // A different bot walks in at the middle and at 4 units to either side, so the whole width of
  // the door is tried.
  for (int index = 0; const float aside : {0.0f, -4.0f, 4.0f}) {
    BotController& bot = Bot(index++);
    const Vec3 offset = home.Object().Right() * aside;
    // A negative depth puts the bot in front of the house, with its goal behind the bars.
    Put(bot, Inside(home, -5) + offset);
    bot._botAction->_Agent->SetDestination(Inside(home) + offset);
    ASSERT_TRUE(StepUntil([&] { return bot.IsHitAttack(); }));
    // Without this the bot would go on towards its goal and could walk into the lock again during
    // the next second.
    bot._botAction->_Agent->ResetPath();
    StepSeconds(1);
    // Measured along the house's forward direction, so being thrown sideways does not count.
    EXPECT_GT(Dot(bot.Object().Position() - home.Object().Position(), outward), 5) << aside;
  }
}

TEST_F(LocksTest, AVideoLockReplacesTheFreeOneAndANewSecondFloorJoinsIt) {
  Start();
  House& home = PlayerHouse();
  const FloorManager& ground = home.GroundFloor();
  // The video's lock lasts the free lock's time multiplied by the reward rate.
  const int seconds = Config().lockDurationSeconds * Config().rateLockReward;
  ASSERT_TRUE(pilot->LockHouse());
  ASSERT_TRUE(pilot->FillRing(*ground.lockBaseReward->progressReward) && pilot->WatchAd());
  EXPECT_EQ(LastPlacement(), "watch_ads_lock_house");
  EXPECT_EQ(Label(*ground.lockBaseReward), Countdown(seconds));
  EXPECT_FALSE(ground.lockBase->Object().IsActive());

  ASSERT_TRUE(pilot->FillRing(*home.unlockFloorReward->progressReward) && pilot->WatchAd());
  EXPECT_EQ(LastPlacement(), "unlock_floor_2");
  // Runs past the end of the free lock that was replaced. If its timer still ran, the doors would
  // open here.
  StepSeconds(Config().lockDurationSeconds + 1);
  EXPECT_TRUE(IsBarred(ground) && IsBarred(home.SecondFloor())) << "the free lock's end opens nothing";
  EXPECT_TRUE(home.SecondFloor().lockBaseReward->lockHouseTimerTxt->IsLive());

  // Waits for the sign to show its last second, so that the step of 1.1 seconds crosses the end.
  ASSERT_TRUE(StepUntil([&] { return Label(*ground.lockBaseReward) == Countdown(1); }, seconds));
  StepSeconds(1.1);
  EXPECT_TRUE(home.IsUnlocked());
  EXPECT_FALSE(IsBarred(ground) || IsBarred(home.SecondFloor()));
  EXPECT_TRUE(ground.lockBase->IsLive() && ground.lockBaseReward->progressReward->IsLive());

  Relaunch();
  EXPECT_TRUE(PlayerHouse().SecondFloor().isUnlocked);
  EXPECT_FALSE(PlayerHouse().unlockFloorReward->IsLive());
}

TEST_F(LocksTest, ABotsLockSendsThePlayerHomeEmptyHandedAndOnlyAKeyOpensIt) {
  Start();
  House& house = Bot().Home();
  const Slot& slot = Rob(Bot());
  LockUp(Bot());
  EXPECT_TRUE(IsPlayerAtHome());
  EXPECT_TRUE(slot.IsOccupied());
  EXPECT_FALSE(PlayerAction().IsCarrying());

  PushInto(house);
  EXPECT_FALSE(house.IsUnlocked());
  EXPECT_LT(Distance(Pilot::Position(), house.Object().Position()), 2) << "it stands at the bars";

  // Two keys, so that one is left to show whether the second walk through the open door costs
  // another.
  Profile().boosterProfile.ChangeMagicKey(2);
  PushInto(house);
  EXPECT_TRUE(house.IsUnlocked());
  // Before, the player stopped less than 2 units from the house's origin. More than 5 means that
  // he got through.
  EXPECT_GT(Distance(Pilot::Position(), house.Object().Position()), 5);
  PushInto(house);
  EXPECT_EQ(Hud().txtMagicKeyQuantity->text, "x1") << "an open door costs no key";
  EXPECT_FALSE(Label(*house.GroundFloor().lockBase).starts_with("锁定")) << "the countdown is over";
}

TEST_F(LocksTest, ABotsHouseOpensJustWhenItsSignRunsOut) {
  Start();
  for (const Ref<BotController>& bot : Houses().botLists) LockUp(*bot);
  std::map<const House*, std::string> lastSigns;
  // Runs at each step and overwrites the sign of every house still locked, so what remains is the
  // last sign seen before each opening.
  const auto haveAllOpened = [&] {
    bool isAnyLocked = false;
    for (const Ref<House>& house : Houses().houseList) {
      if (house->IsUnlocked()) continue;
      isAnyLocked = true;
      lastSigns[house.Get()] = Label(*house->GroundFloor().lockBase);
    }
    return !isAnyLocked;
  };
  ASSERT_TRUE(StepUntil(haveAllOpened, Config().lockDurationSeconds + 20));
  // Only houses seen locked get an entry, so the player's own house, which nobody locked, is not
  // among them.
  EXPECT_EQ(lastSigns.size(), Houses().botLists.size());
  for (const auto& [house, sign] : lastSigns) {
    // A sign that still read 2, or had already reached 0, would be out of step with the door.
    EXPECT_EQ(sign, Countdown(1));
    EXPECT_TRUE(IsBarred(house->SecondFloor())) << "a bot's second floor stays sealed";
  }
}

}  // namespace
}  // namespace game
