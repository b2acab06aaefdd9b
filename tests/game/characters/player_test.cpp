/*
 * Measures how the player moves, jumps, falls, gets stunned and swings the bat, on foot and in
 * vehicles. StartInTheOpen sets the road's direction, which the expected velocities and the
 * direction of a hit are built on, so it comes before VelocityWith and Hit. Input goes in as keys,
 * while traps, hits and changes of skin or vehicle are called on the game controller. Several
 * tests depend on the time their own measurements use up, as VelocityWith lasts a full second.
 */
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/camera/camera_controller.h"
#include "game/characters/companions/vehicle_controller.h"
#include "game/characters/player/player_skin.h"
#include "game/characters/player/third_person_action.h"
#include "game/characters/player/third_person_controller.h"
#include "game/characters/player_take_damage.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/world/game_controller.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot.h"
#include "game/world/houses/slot_triggers.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

class PlayerTest : public GameTest {
 protected:
  /// In the middle of the road, with nothing solid near.
  void StartInTheOpen() {
    Start();
    const MimbletSpawnManager& road = *Root()._mimbletSpawnManager;
    Teleport(Lerp(road.spawnPoint->Position(), road.targetPoint->Position(), 0.3f));
    _along = Normalized(road.targetPoint->Position() - road.spawnPoint->Position());
    // The camera looks along the road as well, so the W key moves the player in the direction of
    // _along.
    Root()._CameraController->Object().SetLocalEuler({9, Heading(_along), 0});
    StepSeconds(0.5);
  }

  /// The way covered in one second with the key held, once at full speed.
  Vec3 VelocityWith(Key key) {
    Use<Input>().SetKey(key, true);
    // The first 0.75 seconds bring the player to full speed and only the last 0.25 are measured. A
    // way of 2 in that time, times four, gives a speed of 8. Height is left out.
    StepSeconds(0.75);
    const Vec3 from = Pilot::Position();
    StepSeconds(0.25);
    Use<Input>().SetKey(key, false);
    return Flat(Pilot::Position() - from) * 4.0f;
  }

  // The blow comes from one unit behind the player as seen along the road, so the throw goes down
  // the road.
  void Hit() { Root().TakeDamageFromEnemy(Pilot::Position() - _along, *Player()._controller, nullptr); }
  static bool IsUp() { return !PlayerAction()._IsHit; }
  static bool IsBatOut() {
    // Looked up again on every call, because the tests change the skin and with it the collider
    // that counts.
    return Player()._playerSkin->Object().FindInChildren<PlayerTakeDamage>()->attackCollider->IsLive();
  }

  Vec3 _along{0};
};

TEST_F(PlayerTest, KeysMoveRelativeToTheCameraAndLootSlowsThePlayerDown) {
  StartInTheOpen();
  const PlayerConfig& config = Player()._PlayerConfig;
  EXPECT_TRUE(IsNear(VelocityWith(Key::W), _along * config.MoveSpeed, 0.1f));
  EXPECT_TRUE(IsNear(Player().Object().Forward(), _along, 0.05f));
  EXPECT_TRUE(IsNear(VelocityWith(Key::D), FromYaw(90) * _along * config.MoveSpeed, 0.1f));

  const Vec3 open = Pilot::Position();
  // The last key has only just been released, so the player is given time to stop before moving
  // on.
  StepSeconds(0.5);
  Teleport(*Stock(Bot().Home(), MimbletType::Toastle)._slotButton);
  ASSERT_TRUE(pilot->Tap(*Hud().stealMimbletBtn));
  // Back to the open spot, so that the speed with loot is measured with nothing solid near.
  Teleport(open);
  EXPECT_TRUE(IsNear(VelocityWith(Key::A), FromYaw(-90) * _along * config.MoveSpeedMimblet, 0.1f));
}

TEST_F(PlayerTest, AJumpReachesItsHeightAndOneAskedForInTheAirIsDropped) {
  StartInTheOpen();
  const float ground = Pilot::Position().y;
  float top = ground;
  // The highest point falls between the test's own steps, so the height is recorded after every
  // frame.
  run->afterFrame.push_back([&] { top = std::max(top, Pilot::Position().y); });
  pilot->Hand().Press(Key::Space);
  StepSeconds(1);
  // Pressed in the air. If the jump were kept for the landing, the player would be off the ground
  // again when the height is checked 0.6 seconds later.
  pilot->Hand().Press(Key::Space);
  StepSeconds(0.6);
  EXPECT_NEAR(top - ground, Player()._PlayerConfig.JumpHeight, 0.2f);
  EXPECT_NEAR(Pilot::Position().y, ground, 0.05f);
}

TEST_F(PlayerTest, AHitThrowsThePlayerOnceAndThePlayerAlwaysGetsUpAgain) {
  StartInTheOpen();
  const Vec3 from = Pilot::Position();
  const double start = run->Seconds();
  Hit();
  StepSeconds(0.5);
  // The second blow comes during the fall and must add nothing: the whole throw stays at 15.
  Hit();
  ASSERT_TRUE(StepUntil(IsUp, 3));
  EXPECT_TRUE(IsNear(Pilot::Position(), from + _along * 15.0f, 0.6f));

  // The first fall sets the limit for the next, with 0.1 to spare. If it took 2 seconds, the
  // player has 2.1 to get up again.
  const double downTime = run->Seconds() - start + 0.1;
  Hit();
  EXPECT_TRUE(StepUntil(IsUp, downTime)) << "hit in the very frame of getting up";
  Hit();
  Step(5);
  Root().EquipSkin(CharacterType::Kitty);
  EXPECT_TRUE(StepUntil(IsUp, 3)) << "changed into the other rig while down";
}

TEST_F(PlayerTest, TrapsHoldThePlayerForThreeSecondsAndSpikesSendThePlayerHome) {
  StartInTheOpen();
  Root().PlayerTriggerBearTrap();
  EXPECT_TRUE(IsNear(VelocityWith(Key::W), Vec3(0)));
  // The measurement before took 1 second, so this is 2.9 seconds after the trap and the stun still
  // shows. The next one measures from 3.65 to 3.9 seconds, when the player must be running again.
  StepSeconds(1.9);
  EXPECT_TRUE(PlayerAction()._stunFx->IsActive());
  EXPECT_GT(Length(VelocityWith(Key::W)), 7);

  Root().PlayerTriggerSpikeTrap();
  // With the second used by VelocityWith the player is still held at 2.1 seconds, and one more
  // second brings the time to 3.1, when the stun must be over.
  StepSeconds(1.1);
  EXPECT_TRUE(IsNear(VelocityWith(Key::W), Vec3(0)));
  EXPECT_TRUE(IsNear(Pilot::Position(), PlayerHouse().GetPlayerPoint()));
  StepSeconds(1);
  EXPECT_FALSE(PlayerAction()._IsStunned);
}

TEST_F(PlayerTest, MountingEndsAKnockbackAndTheVehicleTakesTheSpikeTrapsTrip) {
  StartInTheOpen();
  Hit();
  Step(5);
  Root().EquipVehicle(VehicleType::CandyCar);
  const auto isSeated = [] {
    return IsNear(Player().Object().Position(), Root()._vehicleController->_playerPos->Position());
  };
  ASSERT_TRUE(StepUntil(IsUp, 3));
  EXPECT_TRUE(isSeated());

  Root().ExitVehicle();
  Root().PlayerTriggerSpikeTrap();
  // The player mounts before the trip home has happened, so the trip has to take the vehicle and
  // its rider along.
  Root().EquipVehicle(VehicleType::CandyCar);
  StepSeconds(1.5);
  EXPECT_TRUE(IsNear(Pilot::Position(), PlayerHouse().GetPlayerPoint(), 0.5f));
  EXPECT_TRUE(isSeated());

  for (const VehicleType next : {VehicleType::FlyingCarpet, VehicleType::BlackDragon}) {
    Root().EquipVehicle(next);
    StepSeconds(1.5);
    EXPECT_TRUE(IsNear(Pilot::Position(), PlayerHouse().GetPlayerPoint(), 1)) << "a swap stays on the spot";
  }
}

TEST_F(PlayerTest, ATapIsOneSwingOnEitherRigEvenWhenTheRigChangesInMidSwing) {
  StartInTheOpen();
  int swings = 0;
  // Counts the moments when the bat comes out. The exchange returns the state of the last frame
  // and stores the new one, which the right side then reads. Out for three frames in a row still
  // adds 1, and the count rises again only after the bat has been away.
  run->afterFrame.push_back(
      [&, wasOut = false]() mutable { swings += !std::exchange(wasOut, IsBatOut()) && wasOut; });
  // Each round taps on the rig worn so far and then changes to the next, so the second round taps
  // as Kitty.
  for (const CharacterType next : {CharacterType::Kitty, CharacterType::Default}) {
    swings = 0;
    pilot->Hand().Press(Key::F);
    Step(2);
    // A press two frames into the swing must not start or queue another.
    pilot->Hand().Press(Key::F);
    StepSeconds(2);
    EXPECT_EQ(swings, 1);

    pilot->Hand().Press(Key::F);
    ASSERT_TRUE(StepUntil(IsBatOut, 1));
    // The old rig goes while its bat is out, so the end of that swing can't be relied on to clear
    // the attack flags. They must be down after two seconds all the same.
    Root().EquipSkin(next);
    StepSeconds(2);
    EXPECT_FALSE(IsBatOut() || PlayerAction()._IsAttack || PlayerAction()._IsAttack2);
  }

  swings = 0;
  for (int frame = 0; frame < 180; ++frame) pilot->Hand().Press(Key::F);
  EXPECT_GE(swings, 3) << "hammering the key does not jam the bat";
}

TEST_F(PlayerTest, ABotsBatKnocksThePlayerBack) {
  Start();
  Teleport(Bot().Object().Position() + Bot().Object().Forward() * 1.5f);
  Bot()._botAction->SetAttack(true);
  EXPECT_TRUE(StepUntil([] { return Player().IsHitAttack(); }, 1));
  // The bat must not hit the bot that swings it.
  EXPECT_FALSE(Bot().IsHitAttack());
}

}  // namespace
}  // namespace game
