/*
 * Checks how the third-person camera turns, keeps clear of walls and changes to the shop view and
 * back. SetUp starts the game and puts the player on the open road, so that the eye begins at its
 * full distance. The tests then drag, build walls or switch views, and compare the main camera's
 * direction and its distance from the look-at point. Switching takes several frames, so the number
 * of steps between two calls decides whether a change is completed or interrupted.
 */
#include "engine/render/camera.h"

#include <ranges>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "game/characters/camera/camera_collider.h"
#include "game/characters/camera/camera_controller.h"
#include "game/characters/camera/follow_player.h"
#include "game/characters/player/third_person_controller.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/game_controller.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

class CameraTest : public GameTest {
 protected:
  void SetUp() override {
    Start();
    const MimbletSpawnManager& road = *Root()._mimbletSpawnManager;
    // The spot lies 30 percent of the way along the road, and the rig looks down the road with a
    // pitch of 9 degrees. The second that follows lets the camera settle.
    Teleport(Lerp(road.spawnPoint->Position(), road.targetPoint->Position(), 0.3f));
    Rig().Object().SetLocalEuler({9, Heading(road.targetPoint->Position() - road.spawnPoint->Position()), 0});
    StepSeconds(1);
  }

  static CameraController& Rig() { return *Root()._CameraController; }
  static SceneObject& Eye() { return Rig()._MainCamera->Object(); }
  static float EyeDistance() { return Distance(Eye().Position(), Player()._lookAtPoint->Position()); }
  // Gives a signed angle, so 350 degrees reads as -10 and can be compared with the limits.
  static float Pitch() { return DeltaAngle(0, Rig().Object().LocalEuler().x); }
  static bool IsInShopView() { return Player()._shopCamera->IsLive() && !Rig()._MainCamera->IsLive(); }

  /// From a spot on the right half where no button is.
  void DragBy(Vec2 pixels) { pilot->Hand().Drag({800, 400}, Vec2(800, 400) + pixels, 1); }

  static void BuildWallAt(Vec3 position) {
    SceneObject& wall = Use<Scene>().Create("Wall");
    wall.SetPosition(position);
    // The cube is 2 wide, so its near face is 1 closer than its centre. A wall centred 5 behind
    // the look-at point leaves 4, and the test expects the eye at about 3.9.
    wall.Add<BoxCollider>(Vec3(2));
  }
};

TEST_F(CameraTest, OnlyADragOnTheRightHalfTurnsItAndThePitchStopsAtItsLimits) {
  const FollowPlayer& follow = *Rig()._FollowPlayer;
  const float yaw = Eye().Euler().y;
  // This drag begins on the left half and ends on the right one. It must not turn the view, so the
  // starting point decides.
  pilot->Hand().Drag({600, 450}, {900, 450}, 1);
  EXPECT_NEAR(DeltaAngle(yaw, Eye().Euler().y), 0, 0.01f);
  DragBy({100, 0});
  EXPECT_NEAR(DeltaAngle(yaw, Eye().Euler().y), 100 * follow.speedRotate, 0.1f);

  const Vec3 heading = Normalized(Flat(Eye().Forward()));
  for (const auto& [pixelsUp, limit] : {std::pair(300, follow.minY), std::pair(-300, follow.maxY)}) {
    // Five drags of 300 pixels make 1500, meant to push well past the limit. An upward drag ends
    // at minY, a downward one at maxY.
    for (int i = 0; i < 5; ++i) DragBy({0, pixelsUp});
    EXPECT_NEAR(Pitch(), limit, 0.01f);
    EXPECT_TRUE(IsNear(Normalized(Flat(Eye().Forward())), heading, 0.01f)) << "the view has not turned over";
  }
}

TEST_F(CameraTest, ItStaysInFrontOfAWallAlsoOnItsWayBackFromTheShopView) {
  // With nothing behind the player the eye stands at its full distance, which makes the shorter
  // one below meaningful.
  EXPECT_NEAR(EyeDistance(), Rig()._CameraCollider->dis_max, 0.01f);
  BuildWallAt(Player()._lookAtPoint->Position() - Eye().Forward() * 5.0f);
  StepSeconds(0.5);
  const float nearWall = EyeDistance();
  EXPECT_NEAR(nearWall, 3.9f, 0.2f);

  const Vec3 chest = Pilot::Position() + kUp * 1.5f;
  // The second wall stands in front of the player. The ray from the chest to the shop camera then
  // has to be free.
  BuildWallAt(chest + Player().Object().Forward() * 3.0f);
  ASSERT_TRUE(pilot->Open(*Hud().btnInventory, *Ui().inventoryPanel));
  ASSERT_TRUE(StepUntil(IsInShopView, 1));
  EXPECT_TRUE(IsNear(Eye().Forward(), Player()._shopCamera->Object().Forward())) << "there is no cut";
  const Vec3 toShopCamera = Player()._shopCamera->Object().Position() - chest;
  EXPECT_FALSE(Physics::Raycast(chest, Normalized(toShopCamera), Length(toShopCamera)));

  Ui().inventoryPanel->Hide();
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    // The eye sits behind the rig on negative z, so the negated value is its distance. It is
    // checked in every frame, because a brief trip through the wall would be over by the end.
    EXPECT_LE(-Eye().LocalPosition().z, nearWall + 0.01f);
  }
}

TEST_F(CameraTest, TheViewComesBackAsItWasHoweverQuicklyTheShopOpensAndCloses) {
  DragBy({60, -40});
  const Vec3 forward = Eye().Forward();
  // Forty frames are enough to complete the change, while 10 and 1 break it off. Doing it three
  // times lets a small error add up until it shows.
  for (const int frames : {40, 10, 1}) {
    for (int i = 0; i < 3; ++i) {
      Rig().SwitchCameraShop();
      Step(frames);
      EXPECT_EQ(IsInShopView(), frames == 40);
      // The joystick goes away only once the shop view is complete, so after a short switch it
      // must still be there.
      EXPECT_EQ(Ui().joystickMove->IsLive(), frames != 40);
      Rig().SwitchThirdPersionCamera();
      Step(frames);
    }
    StepSeconds(0.5);
    EXPECT_TRUE(Rig()._MainCamera->IsLive() && Ui().joystickMove->IsLive());
    EXPECT_TRUE(IsNear(Eye().Forward(), forward));
    EXPECT_NEAR(EyeDistance(), 8, 0.01f);
  }
}

TEST_F(CameraTest, TheShopViewMakesRoomForAVehicleThatIsMountedInIt) {
  const auto shopDistance = [] { return Length(Player()._shopCamera->Object().LocalPosition()); };
  Rig().SwitchCameraShop();
  StepSeconds(0.5);
  const float onFoot = shopDistance();
  // The first value of the enum is left out. After each ride the distance must return to the one
  // on foot, so that one vehicle doesn't affect the next.
  for (const VehicleType vehicle : enumValues<VehicleType> | std::views::drop(1)) {
    Root().EquipVehicle(vehicle);
    StepSeconds(0.5);
    EXPECT_GT(shopDistance(), onFoot + 1) << NameOf(vehicle);
    Root().ExitVehicle();
    StepSeconds(1);
    EXPECT_NEAR(shopDistance(), onFoot, 0.01f) << NameOf(vehicle);
  }
}

TEST_F(CameraTest, ADragThatTheShopViewCutsShortDoesNotKeepTurningIt) {
  // The finger goes down before the switch and is lifted after it, which a finished drag from the
  // pilot could not show. In between it moves one pixel per frame.
  Use<Input>().PressFinger(1, {800, 400});
  Rig().SwitchCameraShop();
  for (int frame = 0; frame < 30; ++frame) {
    Use<Input>().MoveFinger(1, {800 + frame, 400});
    Step();
  }
  Use<Input>().LiftFinger(1, {830, 400});
  Rig().SwitchThirdPersionCamera();
  StepSeconds(0.5);
  const Vec3 forward = Eye().Forward();
  // The view has had time to come back, so any difference over this half second would be leftover
  // turning.
  StepSeconds(0.5);
  EXPECT_TRUE(IsNear(Eye().Forward(), forward));
}

}  // namespace
}  // namespace game
