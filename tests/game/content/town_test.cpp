/*
 * Checks the layout of the town by moving through it instead of comparing coordinates. The fixture
 * builds the town once per test and collects the places that matter: patrol points, rings, houses
 * and the road. Tests about agents follow routes on the navigation mesh, while tests about the
 * player push a physical runner against walls and gates. The runner is shared by the helpers, each
 * of which places it anew, so a check of what it touches refers to the walk just made.
 */
#include "content/town/town.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/physics.h"
#include "framework/core/tick_manager.h"
#include "game/characters/bots/bot_point_manager.h"
#include "game/layers.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/houses/slot.h"
#include "game/world/houses/slot_triggers.h"
#include "game/world/houses/unlock_floor_reward.h"
#include "game/world/locks/house_door.h"
#include "game/world/locks/lock_base.h"
#include "game/world/locks/raycast_bot_in_house.h"
#include "game/world/map/pos_spawn_manager.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"
#include "tests/game/data/data_test.h"

namespace content {
namespace {

constexpr float kBotReach = 5;
constexpr float kRingRadius = 2;
// Added to the ring radius, this gives 2 + 0.5 = 2.5, the distance from a ring's centre at which a
// body begins to touch it.
constexpr float kBodyRadius = 0.5f;
constexpr float kPavementEdge = 7.5f;

std::string Describe(Vec3 point) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

/// The town with nobody in it, and every door shut.
class TownTest : public DataTest {
 protected:
  TownTest() {
    Launch();
    Make("UpdateManager").Add<TickManager>();
    // The spots are stored while the root is being built, and the lists below are read from the
    // finished tree. Rings come from two sources, the spawn points in the scene and the spots that
    // the builder returns, and both have to be in the list for the spacing checks to mean
    // anything.
    SceneObject& root = Make("Root", [this](SceneObject& object) { spots = BuildTown(object); });
    houses = root.FindInChildren<HouseManager>()->houseList;
    road = root.FindInChildren<MimbletSpawnManager>();
    for (const auto& point : root.FindInChildren<BotPointManager>()->_points)
      patrol.push_back(point->Position());
    for (const auto& point : root.FindInChildren<PosSpawnManager>()->spawnPoints)
      rings.push_back(point->Position());
    for (const auto* kind : {&spots.chests, &spots.outfits, &spots.pets, &spots.vehicles}) {
      for (const Pose& spot : *kind) rings.push_back(spot.position);
    }
    runner = Make("Runner").Add<CharacterMover>();
    Step(2);
  }

  /// The way that an agent walks, as a point for every half unit.
  static std::vector<Vec3> Way(Vec3 from, Vec3 to) {
    const NavMesh& mesh = Use<NavMesh>();
    // The way starts at the exact starting point and moves towards each corner until it is at most
    // half a unit off. A corner 2 units ahead adds points at 0.5, 1 and 1.5, so the last point can
    // fall short of the goal by that half unit. An empty route leaves only the start. Both ends
    // must lie within 1 of the mesh, or there is nothing to route between.
    std::vector<Vec3> way{from};
    for (const NavPoint& corner : mesh.FindRoute(mesh.Locate(from, 1).value(), mesh.Locate(to, 1).value())) {
      while (Distance(way.back(), corner.position) > 0.5f) {
        way.push_back(way.back() + Normalized(corner.position - way.back()) * 0.5f);
      }
    }
    return way;
  }

  static bool IsInside(const House& house, Vec3 point) {
    const auto& volume = house.raycastBotInHouse->Object().Get<BoxCollider>();
    // The point is raised by one unit, so that a place on the ground is judged at body height, as
    // in Touches. Taking off the collider's centre lets the test compare against half the size on
    // each side: a width of 10 covers -5 to 5.
    const Vec3 local = volume.Object().WorldPose().InverseTransformPoint(point + kUp) - volume.Center();
    return Bounds{volume.Size() / -2.0f, volume.Size() / 2.0f}.Contains(local);
  }

  /// Runs and jumps, faster and higher than any vehicle, and gives every place that it comes by.
  std::vector<Vec3> Charge(Vec3 from, Vec3 direction, float seconds) {
    constexpr float kSpeed = 16, kJumpSpeed = 13, kGravity = 20, kTick = 0.04f;
    runner->Object().SetPosition(from);
    std::vector<Vec3> places;
    float rise = 0;
    for (float time = 0; time < seconds; time += kTick) {
      // The runner jumps again whenever it is on the ground and otherwise loses 20 * 0.04 = 0.8 of
      // upward speed per tick. From 13 that gives a peak of about 4.5 units above the take-off.
      // Each move also covers 16 * 0.04 = 0.64 units along the ground.
      rise = runner->IsGrounded() ? kJumpSpeed : rise - kGravity * kTick;
      runner->Move((Normalized(Flat(direction)) * kSpeed + kUp * rise) * kTick);
      places.push_back(runner->Object().Position());
    }
    return places;
  }

  /// Walks along the house's own axes, without jumping, and says where that ends.
  Vec3 WalkIn(const House& house, Vec3 from, float distance) {
    const Pose& pose = house.Object().WorldPose();
    runner->Object().SetPosition(pose.TransformPoint(from));
    for (float walked = 0; walked < distance; walked += 0.2f) {
      // The house's forward axis points out to the street, so walking in goes against it. The
      // distance is what is attempted: a runner held by a wall keeps pushing and ends short. The
      // small downward part stands in for gravity. Start and result are both in the house's own
      // coordinates.
      runner->Move(house.Object().Forward() * -0.2f - kUp * 0.02f);
    }
    return pose.InverseTransformPoint(runner->Object().Position());
  }

  bool Touches(const Component& trigger) const {
    std::array<Ref<Collider>, 16> hits;
    // The sphere sits at body height and has the runner's own radius, so this tells what the
    // runner would trigger where it stands now. The array holds 16 hits, which limits how crowded
    // the place may be.
    Physics::OverlapSphere(runner->Object().Position() + kUp, runner->Radius(), hits);
    return std::ranges::count(hits, trigger.Object().Find<Collider>()) > 0;
  }

  TownSpots spots;
  std::vector<Ref<House>> houses;
  Ref<MimbletSpawnManager> road;
  std::vector<Vec3> patrol;
  /// Where others put something that starts a video.
  std::vector<Vec3> rings;
  Ref<CharacterMover> runner;
};

TEST_F(TownTest, EveryPlaceCanBeWalkedToFromTheRoad) {
  std::vector<Vec3> places = rings;
  std::ranges::copy(patrol, std::back_inserter(places));
  // Road markers, house points, traps, lock buttons and slots join the rings and patrol points, so
  // one loop can test them all from the same starting point.
  for (const auto& marker : road->spawnedObjects) places.push_back(marker->Position());
  places.push_back(road->targetPoint->Position());
  for (const Ref<House>& house : houses) {
    for (const auto& point : {house->playerPoint, house->mimbletPoint, house->mimbletUpgradePoint}) {
      places.push_back(point->Position());
    }
    places.push_back(house->unlockFloorReward->Object().Position());
    for (const auto& trap : house->posTrapsHouse) places.push_back(trap->Position());
    for (const Ref<FloorManager>& floor : house->floors) {
      ASSERT_EQ(floor->floorSlots.size(), 10u);
      ASSERT_FALSE(floor->lockBase->isLockReward);
      places.push_back(floor->lockBase->lockBaseButton->Object().Position());
      places.push_back(floor->lockBaseReward->lockBaseButton->Object().Position());
      for (const Ref<Slot>& slot : floor->floorSlots) {
        places.push_back(slot->_mimbletPos->Position());
        places.push_back(slot->_button->Position());
      }
    }
  }
  for (const Vec3 place : places) {
    // The tolerance of 1 takes in the half unit by which a way may stop short, and leaves as much
    // again for the place's distance from the mesh. An unreachable place shows up as a way that
    // ends elsewhere.
    EXPECT_TRUE(IsNear(Way(road->spawnPoint->Position(), place).back(), place, 1));
  }
}

TEST_F(TownTest, EveryRingHasRoom) {
  EXPECT_EQ(spots.outfits.size(), 14u);
  EXPECT_EQ(spots.pets.size(), 15u);
  EXPECT_EQ(spots.vehicles.size(), 4u);
  for (const Vec3 ring : rings) {
    // Two rings need 2 * (2 + 0.5) = 5 units between their centres, so that a body between them
    // touches at most one. A ring is always at distance 0 from itself, which is why the expected
    // count is 1 and not 0.
    const auto overlaps = [&](Vec3 other) { return Distance(ring, other) < 2 * (kRingRadius + kBodyRadius); };
    EXPECT_EQ(std::ranges::count_if(rings, overlaps), 1) << Describe(ring);
    // Twenty-four rays, half a unit above the ground, look for walls or props that reach into the
    // ring.
    for (float yaw = 0; yaw < 360; yaw += 15) {
      EXPECT_FALSE(Physics::Raycast(ring + kUp * 0.5f, FromYaw(yaw) * kForward, kRingRadius))
          << Describe(ring);
    }
  }
}

TEST_F(TownTest, NoWayToASlotCrossesARingOrALockPad) {
  for (const Ref<House>& house : houses) {
    // The list is made afresh for each house: the rings of the whole town, but only this house's
    // own pads. Ways are then tried from both ends of the road, because the route to a slot can
    // differ with the side it comes from.
    std::vector<Vec3> avoided = rings;
    avoided.push_back(house->unlockFloorReward->Object().Position());
    avoided.push_back(house->mimbletUpgradePoint->Position());
    for (const auto& pad : house->Object().FindAllInChildren<LockBase>())
      avoided.push_back(pad->Object().Position());
    for (const auto& slot : house->Object().FindAllInChildren<Slot>()) {
      for (const auto& end : {road->spawnPoint, road->targetPoint}) {
        for (const Vec3 point : Way(end->Position(), slot->_mimbletPos->Position())) {
          // Way gives a point every half unit, so on a straight stretch a pass between two points
          // can come only about 0.01 nearer than the 2.5 tested here.
          const auto isTouched = [&](Vec3 pad) { return Distance(pad, point) < kRingRadius + kBodyRadius; };
          ASSERT_TRUE(std::ranges::none_of(avoided, isTouched)) << Describe(point);
        }
      }
    }
  }
}

TEST_F(TownTest, NoSlotIsWithinABotsReachFromOutsideOrFromTheOtherFloor) {
  for (const Ref<House>& house : houses) {
    for (const auto& slot : house->Object().FindAllInChildren<Slot>()) {
      const Vec3 stand = slot->_mimbletPos->Position();
      for (float yaw = 0; yaw < 360; yaw += 10) {
        for (const float pitch : {-90, -45, 0, 45, 90}) {
          // The probes lie on a sphere around the slot at the full reach of a bot: 36 directions
          // at 5 pitches each. The steep ones look for ground on the floor above or below.
          const Vec3 probe = stand + FromEuler({pitch, yaw, 0}) * kForward * kBotReach;
          const std::optional<Vec3> ground = Use<NavMesh>().NearestPoint(probe, 1);
          // Snapping to the mesh can move a probe by up to 1, which may carry it out of reach
          // again. Such points are skipped, as are probes with no ground near them. What is left
          // must be in the same house and at nearly the slot's own height.
          if (!ground || Distance(*ground, stand) > kBotReach) continue;
          ASSERT_TRUE(IsInside(*house, *ground)) << Describe(*ground);
          ASSERT_NEAR(ground->y, stand.y, 1) << Describe(*ground);
        }
      }
    }
  }
}

TEST_F(TownTest, NoTurretReachesThePavement) {
  for (const Ref<House>& house : houses) {
    for (const auto& trap : house->posTrapsHouse) {
      // The absolute value covers traps on either side of z = 0. A trap must be farther out than
      // the pavement's edge by more than the gun's range.
      EXPECT_GT(std::abs(trap->Position().z), kPavementEdge + Config().gunAttackRange);
    }
  }
}

TEST_F(TownTest, NoRunOrJumpLeavesTheMapOrEntersALockedHouse) {
  const Bounds bounds = PlayableBounds();
  for (const Ref<House>& house : houses) {
    // The walls have to be active for the runs below to prove anything about locked houses.
    for (const auto& floor : house->floors) ASSERT_TRUE(floor->houseDoor->wallLock->IsActiveInHierarchy());
  }
  std::vector<Vec3> starts = patrol;
  for (const Pose& chest : spots.chests) starts.push_back(chest.position);
  for (const Vec3 start : starts) {
    for (float yaw = 0; yaw < 360; yaw += 22.5f) {
      for (const Vec3 place : Charge(start, FromYaw(yaw) * kForward, 6)) {
        ASSERT_TRUE(bounds.Contains(place)) << Describe(place);
        for (const Ref<House>& house : houses) {
          // The inner volume begins up to a step in front of the gate.
          ASSERT_FALSE(IsInside(*house, place) && IsInside(*house, place + house->Object().Forward()))
              << Describe(place);
        }
      }
    }
  }
}

TEST_F(TownTest, AMagicKeyMeetsTheHouseAtItsGateButNotAtItsWall) {
  const House& house = *houses[0];
  // An unhindered walk of 6 from z = 3 would end near -3, so a result above -1 shows that the gate
  // stopped the runner. It still touches the volume from there, whereas the same walk at x = 9
  // ends at the wall and does not.
  EXPECT_GT(WalkIn(house, {0, 0, 3}, 6).z, -1);
  EXPECT_TRUE(Touches(*house.raycastBotInHouse));
  WalkIn(house, {9, 0, 3}, 6);
  EXPECT_FALSE(Touches(*house.raycastBotInHouse));
}

TEST_F(TownTest, ThePlayersStairsAreBarredUntilTheSecondFloorIsOpened) {
  const House& house = *houses[Config().playerHouseId];
  // The player's own wall locks must not hold the runner, so their layer is set to let it through.
  // What bars the stairs after that is the floor reward, which stays active until it is switched
  // off further down.
  Physics::SetLayersCollide(runner->Object().Layer(), Layer::WallPlayer, false);
  for (const auto& floor : house.floors) floor->houseDoor->SetWallLockLayer();
  const Vec3 middle = house.Object().WorldPose().TransformPoint({0, 0, -14});
  // A jump from ground at height 0 peaks at about 4.5, so reaching 5 would mean that the runner
  // had found a way up.
  for (const Vec3 place : Charge(middle, -house.Object().Forward(), 4)) ASSERT_LT(place.y, 5);

  house.unlockFloorReward->Object().SetActive(false);
  // The walk is far longer than the house needs, so it ends where the stairs and the back wall
  // lead it. The result is a local height compared with a world height, which relies on the
  // house's origin being at height 0.
  EXPECT_NEAR(WalkIn(house, {0, 0, 3}, 60).y, house.SecondFloor().Object().Position().y, 0.1f);
}

}  // namespace
}  // namespace content
