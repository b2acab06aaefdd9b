/*
 * Plays vehicles and pets from earning them to riding, swapping and leaving them. Tests act
 * through the pilot, as a user would, or call Root directly for blows, traps and mounts, then read
 * the outcome from Root's controllers, the gold rate and the inventory cells. A restart has to
 * bring the same state back from the save, so several tests call Relaunch and check again.
 */
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "game/characters/companions/pet_controller.h"
#include "game/characters/companions/vehicle_controller.h"
#include "game/characters/player/third_person_action.h"
#include "game/characters/player/third_person_controller.h"
#include "game/data/unlockables.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/inventory/unlock_cells.h"
#include "game/world/houses/house_manager.h"
#include "game/world/pickups/progress_reward.h"
#include "game/world/pickups/unlock_pickups.h"
#include "tests/game/progression/progression_test.h"

namespace game {
namespace {

class CompanionsTest : public ProgressionTest {
 protected:
  static InventoryPanel& Inventory() { return *Ui().inventoryPanel; }
  static VehicleController& Vehicle() { return *Root()._vehicleController; }

  [[nodiscard]] bool OpenTab(const Button& tab) {
    return pilot->Open(*Hud().btnInventory, Inventory()) && pilot->Tap(tab);
  }

  void StartRiding() {
    // Set before Start, so the launch already finds the car both unlocked and equipped and the
    // player begins mounted.
    prepareProfile = [](PlayerProfiles& profile) {
      profile.inventoryProfile.vehicleUnlocked = {VehicleType::CandyCar};
      profile.inventoryProfile.vehicleEquip = VehicleType::CandyCar;
    };
    Start();
  }

  /// A blow that sends the player, or the vehicle, that way.
  static void Hit(Vec3 way) {
    // The attacker stands opposite to the wanted direction: for a way of (0, 0, 1) it is one unit
    // behind the player, so the blow pushes forward. A zero way puts it exactly on the player.
    SceneObject& attacker = Use<Scene>().Create("Attacker");
    attacker.SetPosition(Pilot::Position() - way);
    Root().TakeDamageFromEnemy(attacker.Position(), *Player().Object().FindInChildren<Collider>(), &attacker);
  }

  /// Units per second, after a run-up along the pavement.
  float TopSpeed() {
    Teleport(PlayerHouse().GetPlayerPoint());
    const Vec3 way = PlayerHouse().playerPoint->Forward();
    // Thirty frames bring the speed up before one single frame is measured. A move of 0.1 units in
    // a frame of 0.02 seconds, for instance, would give 5 units per second.
    for (int frame = 0; frame < 30; ++frame) pilot->Push(way);
    const Vec3 before = Pilot::Position();
    pilot->Push(way);
    const float speed = Length(Flat(Pilot::Position() - before)) / autoplay::GameRun::kFrame;
    pilot->Stop();
    return speed;
  }
};

TEST_F(CompanionsTest, EachVehicleIsEarnedAtItsStandAndRiddenAndTheLastIsStillRiddenAfterARestart) {
  Start();
  // Running expectation for the gold rate. Each earned vehicle adds its ProfitBonus as a
  // percentage, so 20 adds 0.2, and the bonuses of vehicles no longer ridden stay in the sum.
  float rate = Profile().GetRateGold();
  ASSERT_EQ(Root()._vehicleManager->vehicleOnMaps.size(), Game().rawVehicleData.rawVehicles.size());
  for (const Ref<VehicleOnMap>& stand : Root()._vehicleManager->vehicleOnMaps) {
    const RawVehicle& row = *Game().rawVehicleData.Find(stand->vehicleType);
    SCOPED_TRACE(NameOf(row.VehicleType));
    // The text is read before each video, so it runs from 0 to Price - 1; the last video unlocks
    // the vehicle and takes the stand away.
    for (int watched = 0; watched < row.Price; ++watched) {
      EXPECT_EQ(stand->progressReward->txtInfoReward->text, fmt::format("{}/{}", watched, row.Price));
      ASSERT_TRUE(WatchAt(*stand->progressReward));
    }
    EXPECT_EQ(Videos().lastImpression.placement, fmt::format("watch_ads_vehicle_{}", row.VehicleType));
    EXPECT_FALSE(stand->IsLive());
    ASSERT_EQ(Vehicle()._vehicleType, row.VehicleType);
    EXPECT_NEAR(TopSpeed(), Config().vehicleInfoDict.at(row.VehicleType).MoveSpeed, 0.5f);
    EXPECT_LT(Distance(Player().Object().Position(), Vehicle()._playerPos->Position()), 0.01f);
    rate += row.ProfitBonus / 100;
    EXPECT_FLOAT_EQ(Profile().GetRateGold(), rate);
  }

  const VehicleType last = Vehicle()._vehicleType;
  Relaunch();
  EXPECT_EQ(Vehicle()._vehicleType, last);
  EXPECT_FLOAT_EQ(Profile().GetRateGold(), rate);
  for (const Ref<VehicleOnMap>& stand : Root()._vehicleManager->vehicleOnMaps) EXPECT_FALSE(stand->IsLive());
}

TEST_F(CompanionsTest, TheInventorySwitchesAndLeavesVehiclesAndSoDoesTheExitButton) {
  StartRiding();
  const SlotVehicle& car = Pool().slotVehiclePool[VehicleType::CandyCar];
  const SlotVehicle& carpet = Pool().slotVehiclePool[VehicleType::FlyingCarpet];
  ASSERT_TRUE(OpenTab(*Inventory().btnVehicle));
  for (int i = 0; i < carpet.rawVehicle.Price; ++i) ASSERT_TRUE(WatchAt(*carpet.slotButton));
  EXPECT_EQ(Vehicle()._vehicleType, VehicleType::FlyingCarpet);
  EXPECT_TRUE(carpet.imgFrameChoose->IsActive());
  EXPECT_FALSE(carpet.iconLock->IsActive() || car.imgFrameChoose->IsActive());

  ASSERT_TRUE(pilot->Tap(*car.slotButton));
  EXPECT_EQ(Vehicle()._vehicleType, VehicleType::CandyCar);
  EXPECT_EQ(Inventory().contentVehicle->Children().front(), &car.Object());
  // A tap on the cell of the vehicle being ridden dismounts the player.
  ASSERT_TRUE(pilot->Tap(*car.slotButton));
  EXPECT_FALSE(Root()._vehicleController || Hud().btnExitVehicle->IsLive());

  // The car is mounted once more because the exit button is not live on foot, and the inventory
  // has to be closed before the HUD is tapped.
  ASSERT_TRUE(pilot->Tap(*car.slotButton) && pilot->ClearScreen() && pilot->Tap(*Hud().btnExitVehicle));
  EXPECT_FALSE(car.imgFrameChoose->IsActive());
  EXPECT_NEAR(TopSpeed(), Player()._PlayerConfig.MoveSpeed, 0.5f);
  Relaunch();
  EXPECT_FALSE(Root()._vehicleController);
}

TEST_F(CompanionsTest, AShovedVehicleSlidesItsDistanceButStopsAtWallsAndStaysOnTheMap) {
  StartRiding();
  const Vec3 out = PlayerHouse().playerPoint->Forward();
  const auto slide = [this](Vec3 way) {
    const Vec3 before = Pilot::Position();
    Hit(way);
    // EXPECT, since a fatal assertion cannot be used in a lambda that returns a value. The blow is
    // over once IsHit clears, which must happen within a second.
    EXPECT_TRUE(StepUntil([] { return !Vehicle().IsHit; }, 1));
    return Length(Flat(Pilot::Position() - before));
  };
  EXPECT_NEAR(slide(out), Vehicle().knockbackDistance, 0.1f);
  Profile().boosterProfile.ChangeShield(1);
  EXPECT_EQ(slide(out), 0);

  // These turns cover the directions other than straight out. Thirty blows could carry the vehicle
  // thirty knockback distances, so a last slide below one unit shows that something stopped it.
  for (const float turn : {90, 180, 270}) {
    Teleport(PlayerHouse().GetPlayerPoint() + out * Vehicle().knockbackDistance);
    float last = 0;
    for (int blow = 0; blow < 30; ++blow) last = slide(FromYaw(turn) * out);
    EXPECT_LT(last, 1) << turn;
    EXPECT_TRUE(IsTownSound());
  }
}

TEST_F(CompanionsTest, TrapsHoldAVehicleButNothingOfAnEarlierRideReachesTheNext) {
  StartRiding();
  const Vec3 home = PlayerHouse().GetPlayerPoint();
  const Vec3 away = home + PlayerHouse().playerPoint->Forward() * 10.0f;
  Teleport(away);
  Root().PlayerTriggerSpikeTrap();
  // Steering must have no effect during the stun. When the stun ends, the player is back at the
  // house, ten units from the trap.
  for (int frame = 0; frame < 30; ++frame) pilot->Push(kForward);
  pilot->Stop();
  EXPECT_LT(Distance(Pilot::Position(), away), 0.5f);
  ASSERT_TRUE(StepUntil([] { return !Vehicle().IsStunned; }, 3));
  EXPECT_LT(Distance(Pilot::Position(), home), 0.5f);

  Teleport(away);
  // Kept to prove that mounting again brings back the same controller object, on which a flag left
  // over from the first ride would still be set.
  const Ref<VehicleController> first = Vehicle();
  Root().PlayerTriggerSpikeTrap();
  Hit(kForward);
  Root().ExitVehicle();
  Root().EquipVehicle(VehicleType::CandyCar);
  ASSERT_EQ(Root()._vehicleController, first);
  EXPECT_FALSE(first->IsHit || first->IsStunned || PlayerAction()._stunFx->IsActive());
  // Longer than the three seconds allowed for a stun above. If the old trap were still counting,
  // its end would send the player home, ten units away.
  StepSeconds(4);
  EXPECT_LT(Length(Flat(Pilot::Position() - away)), 1);
}

TEST_F(CompanionsTest, ThreePetsFollowAndAFourthWaitsUntilOneIsSentAway) {
  Start();
  const auto following = [] {
    std::vector<PetType> kinds;
    for (const Ref<PetController>& pet : Root().petControllers) kinds.push_back(pet->petType);
    return kinds;
  };
  const Ref<PetRewardOnMap> stand = Root()._petManager->petOnMaps.front();
  while (!IsUnlocked(stand->petType)) ASSERT_TRUE(WatchAt(*stand->progressReward));
  EXPECT_FALSE(stand->IsLive());

  std::vector<PetType> owned{stand->petType};
  ASSERT_TRUE(OpenTab(*Inventory().btnPet));
  for (const RawPet& row : Game().rawPetData.rawPets) {
    if (owned.size() == 4 || IsUnlocked(row.PetType)) continue;
    for (int i = 0; i < row.Price; ++i) ASSERT_TRUE(WatchAt(*Pool().slotPetPool[row.PetType].slotButton));
    owned.push_back(row.PetType);
  }
  const auto tap = [&](int index) { return pilot->Tap(*Pool().slotPetPool[owned[index]].slotButton); };
  ASSERT_TRUE(tap(3));
  EXPECT_EQ(following(), (std::vector{owned[0], owned[1], owned[2]}));
  // Sending pet 1 away frees a place and pet 3 joins at the end, so 0, 1, 2 becomes 0, 2, 3. The
  // order is compared as well.
  ASSERT_TRUE(tap(1) && tap(3) && pilot->ClearScreen());
  const std::vector chosen{owned[0], owned[2], owned[3]};
  EXPECT_EQ(following(), chosen);

  ASSERT_TRUE(pilot->WalkTo(Houses().houseList.back()->GetPlayerPoint()));
  StepSeconds(2);
  for (const Ref<PetController>& pet : Root().petControllers) {
    EXPECT_LT(Distance(pet->Object().Position(), Pilot::Position()), 5);
  }

  // Owning a pet is enough for its bonus: all four are added to the base of 1, including that of
  // the pet left behind.
  float rate = 1;
  for (const PetType kind : owned) rate += Game().rawPetData.Find(kind)->ProfitBonus / 100;
  Relaunch();
  EXPECT_EQ(following(), chosen);
  EXPECT_FLOAT_EQ(Profile().GetRateGold(), rate);
}

TEST_F(CompanionsTest, ADamagedSaveBringsNoMoreThanThreePets) {
  prepareProfile = [](PlayerProfiles& profile) {
    using enum PetType;
    // Six entries: a number forced in by a cast, None, and four named kinds, one more than may
    // follow.
    profile.inventoryProfile.petEquip = {static_cast<PetType>(200), None, Fox, Bunny, Plumkin, FireAnt};
  };
  Start();
  EXPECT_EQ(Root().petControllers.size(), 3u);
}

TEST_F(CompanionsTest, ARingAsksNothingOfWhoeverIsThrownOntoItOrChangesMountInIt) {
  StartRiding();
  const ProgressReward& ring = *Root()._petManager->petOnMaps.front()->progressReward;
  const Vec3 centre = ring.Object().Position();
  for (const bool isRiding : {true, false}) {
    SCOPED_TRACE(isRiding);
    if (!isRiding) Root().ExitVehicle();
    Teleport(PlayerHouse().GetPlayerPoint());
    // The teleport into the ring comes two steps after this blow, so the player arrives there by
    // being thrown and not by walking in.
    Hit(Vec3(0));
    Step(2);
    Teleport(centre);
    StepSeconds(4);
    // Without this, a missing sheet could simply mean that the player had left the ring.
    ASSERT_LT(Length(Flat(Pilot::Position() - centre)), 0.5f);
    ASSERT_FALSE(Pilot::Sheet());
    ASSERT_TRUE(pilot->FillRing(ring) && pilot->CloseAd());
  }

  ASSERT_TRUE(OpenTab(*Inventory().btnVehicle));
  // The last pass ended on foot, so the first tap mounts and the second dismounts.
  for (int tap = 0; tap < 2; ++tap) {
    ASSERT_TRUE(pilot->Tap(*Pool().slotVehiclePool[VehicleType::CandyCar].slotButton));
    StepSeconds(1);
    ASSERT_FALSE(Pilot::Sheet());
  }
}

}  // namespace
}  // namespace game
