/*
 * Exercises traps through the running game: traps are laid, victims are put on top of them,
 * simulated time is stepped, and then positions, stuns, loot slots and the HUD are read back. The
 * first test goes the player's whole way, from the pickup through the weapon button to a relaunch;
 * the later ones lay traps straight through the trap manager, or let the bots' houses do it. A
 * trap belongs to a house id, which decides whom it spares. The stepped times bracket the traps'
 * timers, so changing one duration or the order of steps changes what a check proves.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/text/world_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/characters/companions/vehicle_controller.h"
#include "game/ui/hud/button_weapon.h"
#include "game/world/pickups/progress_reward.h"
#include "game/world/traps/ground_traps.h"
#include "game/world/traps/gun_turret.h"
#include "game/world/traps/trap_manager.h"
#include "game/world/traps/trap_reward.h"
#include "game/world/traps/trap_stock.h"
#include "tests/game/rivals_test.h"

namespace game {
namespace {

class TrapsTest : public RivalsTest {
 protected:
  // Lowers a ground point by the sink depth, because the manager is handed the buried position.
  // The first test adds the same depth back to a stored place to stand on the ground above it.
  static Vec3 Sunk(Vec3 ground) { return ground - kUp * TrapManager::kSinkDepth; }
  static void Lay(WeaponType kind, Vec3 ground, const BotController& owner) {
    Root()._trapManager->Place(kind, Sunk(ground), owner._houseId);
  }
  // Uses PlaceTrap with the player's house id, not Place; the HUD then counts the trap as used,
  // which the bear trap test reads as "x1".
  static void LayOwn(WeaponType kind, Vec3 ground) {
    Root()._trapManager->PlaceTrap(kind, Sunk(ground), Config().playerHouseId);
  }
};

TEST_F(TrapsTest, ATrapIsPickedUpForAVideoPutDownAndFoundThereAtTheNextLaunch) {
  Start();
  for (const WeaponType kind : kTrapKinds) {
    SCOPED_TRACE(NameOf(kind));
    Root()._trapManager->Spawn(kind);
    // The reward just spawned is taken to be the last live one, so nothing else may spawn a reward
    // between these two lines.
    const Ref<TrapReward> pickup = Live<TrapReward>().back();
    Teleport(*pickup);
    ASSERT_TRUE(pilot->WatchAd());
    EXPECT_EQ(LastPlacement(), fmt::format("watch_ads_trap_{}", kind));
    EXPECT_EQ(TrapStock::Held(kind), 1);
    EXPECT_FALSE(pickup->IsLive());

    // The tap happens only if wielding succeeded, since && stops at the first failure.
    ASSERT_TRUE(pilot->Wield(kind) && pilot->Tap(*Hud().buttonWeapon->btnUseWeapon));
    EXPECT_EQ(TrapStock::Held(kind), 0);
    EXPECT_EQ(Hud().buttonWeapon->weaponType, WeaponType::Sword);
    Teleport(TrapStock::Placed(kind).at(0) + kUp * TrapManager::kSinkDepth);
    StepSeconds(1);
    EXPECT_FALSE(PlayerAction()._IsStunned || PlayerAction()._IsHit) << "it spares its owner";
    // Takes the player off the trap before the next kind goes through the same round.
    Teleport(PlayerHouse().GetPlayerPoint());
  }

  // Read before the relaunch, as the objects of the old run can't be asked for it afterwards.
  const Vec3 place = Live<BearTrap>().at(0)->Object().Position();
  Relaunch();
  ASSERT_EQ(Live<GroundTrap>().size(), 2u);
  EXPECT_EQ(Live<GunTurret>().size(), 1u);
  EXPECT_TRUE(IsNear(Live<BearTrap>().at(0)->Object().Position(), place));
  // Springing the restored trap has to clear its entry in the stock. That works only if the trap
  // still matches the place it was stored under.
  Put(Bot(), place);
  EXPECT_TRUE(TrapStock::Placed(WeaponType::BearTrap).empty())
      << "the stored place is still known for its own";
}

TEST_F(TrapsTest, ThePlayersBearTrapStunsAThiefAndWhoeverFollowsUntilItHides) {
  Start();
  const Vec3 spot = Inside(PlayerHouse());
  Slot& slot = Stock(PlayerHouse(), kSomeKind);
  LayOwn(WeaponType::BearTrap, spot);
  EXPECT_EQ(Hud().txtBearTrapUsedQuantity->text, "x1");
  Release(Bot());
  // The theft comes before the trap, so the bot is caught with the loot and the slot must be
  // filled and earning again.
  Bot()._botAction->StealMimblet(slot);
  Put(Bot(), spot);
  Step(3);
  EXPECT_TRUE(slot.IsOccupied() && slot.IsEarning());
  EXPECT_FALSE(Hud().bearTrapUsed->IsActive());

  // The second bot steps on about two seconds after the first. Both must be stunned now, and one
  // second later the trap is gone and the first bot is free.
  StepSeconds(2);
  Put(Bot(1), spot);
  EXPECT_TRUE(Bot()._botAction->_stunFx->IsActive() && Bot(1)._botAction->_stunFx->IsActive());
  EXPECT_TRUE(IsNear(Bot().Object().Position(), spot, 0.5f));
  StepSeconds(1);
  EXPECT_TRUE(Live<GroundTrap>().empty());
  EXPECT_FALSE(Bot()._botAction->_stunFx->IsActive());

  // The trap comes out of its pool again, and the second victim's three seconds are nothing to it.
  LayOwn(WeaponType::BearTrap, Inside(PlayerHouse(), 30));
  // The second victim was caught about 2 s in, so its three seconds end at about 5 s. This wait
  // runs from about 3 s to 5.5 s and so covers that moment, at which the newly laid trap must
  // stay.
  StepSeconds(2.5);
  EXPECT_EQ(Live<GroundTrap>().size(), 1u);
  EXPECT_TRUE(StepUntil([&] { return Distance(Bot().Object().Position(), spot) > 3; }));
}

TEST_F(TrapsTest, ThePlayersSpikeTrapSendsAThiefHomeEmptyHanded) {
  Start();
  const Vec3 spot = Inside(PlayerHouse());
  Slot& slot = Stock(PlayerHouse(), kSomeKind);
  LayOwn(WeaponType::SpikeTrap, spot);
  Bot()._botAction->StealMimblet(slot);
  Put(Bot(), spot);
  EXPECT_TRUE(slot.IsOccupied());
  EXPECT_FALSE(Hud().spikeTrapUsed->IsActive());
  // Just short of the end of the pin: the trap has already gone, but the bot still stands where it
  // was caught.
  StepSeconds(2.8);
  EXPECT_TRUE(Live<GroundTrap>().empty());
  EXPECT_TRUE(IsNear(Bot().Object().Position(), spot, 0.5f));

  // A second theft while pinned. By 2.8 + 0.3 = 3.1 s the bot must be home without the loot, and
  // its agent must be able to move again.
  Bot()._botAction->StealMimblet(slot);
  StepSeconds(0.3);
  EXPECT_TRUE(IsAtHome(Bot()));
  EXPECT_TRUE(slot.IsOccupied()) << "what it grabs while it is pinned stays behind";
  EXPECT_FALSE(Bot()._botAction->_Agent->IsStopped());
}

TEST_F(TrapsTest, ABotsHiddenTrapsCatchThePlayerUnlessAShieldIsHeld) {
  Start();
  const Vec3 spot = Inside(Bot().Home());
  const Slot& slot = Rob(Bot());
  Lay(WeaponType::BearTrap, spot, Bot());
  const Ref<GroundTrap> trap = Live<GroundTrap>().at(0);
  Put(Bot(), spot);
  EXPECT_FALSE(trap->trapRenderer->IsActive()) << "it spares its owner";
  // The owner leaves first, so that the trap that shows itself next can only have been sprung by
  // the player.
  Bot().SendHome();
  Teleport(spot);
  EXPECT_TRUE(trap->trapRenderer->IsActive());
  EXPECT_TRUE(slot.IsOccupied());
  // Pushes forward all through the stun; the player may not get further than 0.5 from the spot,
  // and the stun must end within 0.3 s after that.
  for (int frame = 0; frame < 165; ++frame) pilot->Push(kForward);
  pilot->Stop();
  EXPECT_TRUE(IsNear(Pilot::Position(), spot, 0.5f));
  ASSERT_TRUE(StepUntil([] { return !PlayerAction()._IsStunned; }, 0.3));

  // One shield pays for one trap: the first spike trap uses it up and leaves the player in place,
  // and the second, laid on the same spot, sends the player home.
  Profile().boosterProfile.ChangeShield(1);
  Lay(WeaponType::SpikeTrap, spot, Bot());
  StepSeconds(1.5);
  EXPECT_EQ(Profile().boosterProfile.shield, 0);
  EXPECT_TRUE(IsNear(Pilot::Position(), spot, 0.5f));

  Lay(WeaponType::SpikeTrap, spot, Bot());
  StepSeconds(1.2);
  EXPECT_TRUE(IsPlayerAtHome());
  EXPECT_TRUE(PlayerAction()._IsStunned);
  StepSeconds(2);
  EXPECT_FALSE(PlayerAction()._IsStunned);
}

TEST_F(TrapsTest, ATurretHitsAtAnyRangeAndPacksUpAfterItsLastShot) {
  Start();
  const float range = Config().gunAttackRange;
  // Counts back from the turret at 20, so a distance of 5 is the point at 15 and a larger distance
  // means a smaller argument.
  const auto post = [](float distance) { return Inside(PlayerHouse(), 20 - distance); };
  LayOwn(WeaponType::GunTurret, post(0));
  const Ref<GunTurret> turret = Live<GunTurret>().at(0);
  // A reference, so each later comparison reads the label as it is at that moment.
  const std::string& label = turret->quantityBulletText->text;
  // Bot 5 is used because the loop below takes bots 0 to 4, one fresh target for each bullet.
  Put(Bot(5), post(range + 0.3f));
  StepSeconds(1);
  EXPECT_EQ(label, "5/5") << "in its box, but out of its range";
  Bot(5).SendHome();

  for (int shot = 0; const float distance : {range - 0.2f, 9.0f, 5.0f, 2.0f, 0.5f}) {
    SCOPED_TRACE(distance);
    BotController& bot = Bot(shot++);
    Put(bot, post(distance));
    EXPECT_TRUE(StepUntil([&] { return bot.IsHitAttack(); }, 0.75));
    // The counter has already moved on here: bot 0 is hit while shot is 1, giving "4/5", and the
    // fifth bot leaves "0/5".
    EXPECT_EQ(label, fmt::format("{}/5", 5 - shot));
    bot.SendHome();
  }
  EXPECT_TRUE(Hud().gunTurretUsed->IsActive());
  StepSeconds(0.6);
  EXPECT_FALSE(turret->IsLive() || Hud().gunTurretUsed->IsActive());
  EXPECT_TRUE(Live<Bullet>().empty());
}

TEST_F(TrapsTest, ABotsTurretKnocksTheLootOutOfARunningThiefsHandsAndShovesAVehicle) {
  Start();
  const House& house = Bot().Home();
  const Slot& slot = Rob(Bot());
  Teleport(Inside(house, 14));
  Lay(WeaponType::GunTurret, Inside(house, 20), Bot());
  for (int frame = 0; frame < 45; ++frame) pilot->Push(house.Object().Forward());
  EXPECT_TRUE(PlayerAction()._IsHit);
  EXPECT_TRUE(slot.IsOccupied());
  pilot->Stop();
  ASSERT_TRUE(StepUntil([] { return !PlayerAction()._IsHit; }));
  StepSeconds(5);
  // Unlike the spike trap, a hit leaves the player near the robbed house even after five more
  // seconds.
  EXPECT_LT(Distance(Pilot::Position(), house.Object().Position()), 15) << "a bullet sends nobody home";

  Root().GetVehicle(VehicleType::CandyCar);
  // Back in front of the same turret, now in a vehicle, which takes the hit in the player's place.
  Teleport(Inside(house, 14));
  ASSERT_TRUE(StepUntil([] { return Root()._vehicleController->IsHit; }, 1));
  EXPECT_FALSE(PlayerAction()._IsHit);
}

TEST_F(TrapsTest, ABotsHouseLaysItsOwnTrapsAndReplacesASprungOne) {
  hasBotTraps = true;
  Start();
  // Filters its own copy of the live list, so dropping the other houses' traps changes nothing in
  // the game.
  const auto trapsOf = [](const BotController& bot) {
    std::vector<Ref<GroundTrap>> traps = Live<GroundTrap>();
    std::erase_if(traps, [&](const Ref<GroundTrap>& trap) { return trap->houseId != bot._houseId; });
    return traps;
  };
  // Turrets are not among the ground traps, so they are counted separately and added.
  const auto armsOf = [&](const BotController& bot) {
    return std::ssize(trapsOf(bot)) +
           std::ranges::count(Live<GunTurret>(), bot._houseId, [](auto gun) { return gun->houseId; });
  };
  const auto isArmed = [&](const Ref<BotController>& bot) {
    return armsOf(*bot) >= Config().maxTrapAtBotHouse;
  };
  const float refill = Config().timeSpawnTrapAtBotHouse;
  StepSeconds(2 * refill + 1);
  EXPECT_TRUE(std::ranges::all_of(Houses().botLists, isArmed));

  // Wants a house at exactly the limit, since one above it would still count as armed after losing
  // a trap. It also needs a ground trap, whose position the intruder can be put on.
  const auto owner = std::ranges::find_if(Houses().botLists, [&](const Ref<BotController>& bot) {
    return armsOf(*bot) == Config().maxTrapAtBotHouse && !trapsOf(*bot).empty();
  });
  ASSERT_NE(owner, Houses().botLists.end());
  // Has to be a different bot, because a trap spares its owner.
  BotController& intruder = *owner == &Bot(0) ? Bot(1) : Bot(0);
  Put(intruder, trapsOf(**owner).front()->Object().Position());
  intruder.SendHome();
  // Long enough for the sprung trap to disappear, which drops the house below its limit; one
  // refill period later it must be armed again.
  StepSeconds(3.1);
  EXPECT_FALSE(isArmed(*owner));
  StepSeconds(refill);
  EXPECT_TRUE(isArmed(*owner));
}

}  // namespace
}  // namespace game
