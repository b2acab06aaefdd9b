/*
 * Assembles the player's character and the camera that follows it. BuildPlayer hangs the figures,
 * effects and marker points on one object and hands them to the action and controller components,
 * which reach them through those fields. The effects, the guide arrow and the shop camera are
 * built in advance but switched off, so using one later means enabling it. The camera rig is a
 * sibling of the player, not a child, so it does not inherit the player's turns and has to follow
 * by itself.
 */
#include "content/cast/player.h"

#include "content/cast/rigs.h"
#include "engine/animation/animator.h"
#include "engine/effects/line_renderer.h"
#include "engine/effects/particle_system.h"
#include "engine/models/model_renderer.h"
#include "engine/physics/character_mover.h"
#include "engine/render/camera.h"
#include "game/characters/camera/camera_collider.h"
#include "game/characters/camera/camera_controller.h"
#include "game/characters/camera/follow_player.h"
#include "game/characters/player/player_skin.h"
#include "game/characters/player/third_person_action.h"
#include "game/characters/player/third_person_controller.h"
#include "game/layers.h"
#include "game/world/boosters/booster_manager.h"
#include "game/world/effects/guide_arrows.h"
#include "game/world/effects/shake_camera.h"

namespace content {
namespace {

/// The rig and its pivot each pitch this far, so the camera looks down twice as steeply.
constexpr float kRestingPitch = 8;

// The object takes its name from the effect and starts inactive, so nothing is emitted until
// someone activates it.
SceneObject& AddHiddenEffect(SceneObject& parent, const std::string& effect, Vec3 position = Vec3(0)) {
  SceneObject& object = parent.AddChild(effect, position);
  object.Add<ParticleSystem>(effect);
  object.SetActive(false);
  return object;
}

SceneObject& AddShield(SceneObject& player) {
  SceneObject& shield = AddHiddenEffect(player, "shield_sparkle");
  // As a child of the sparkle, the bubble appears and vanishes with it, and the controller has
  // just one object to switch.
  shield.AddChild("Bubble")
      .Add<ModelRenderer>("items/shield_bubble")
      .SetMaterial(Material::Make(Shading::Bubble));
  return shield;
}

void AddGuideArrow(SceneObject& player) {
  SceneObject& object = player.AddChild("GuideArrow");
  auto& line = object.Add<LineRenderer>();
  line.isFlat = true;
  line.lift = 0.3f;
  line.width = 1.5f;
  auto& arrow = object.Add<ScrollingArrow>();
  arrow.line = line;
  // No ground in town has this colour.
  arrow.arrowMaterial = MakeChevronMaterial(Color::Hex(0x1FC8FF));
  arrow.deltaDistance = 0.7f;
  object.SetActive(false);
}

/// It looks back at the player from the front, and off to one side, which leaves the right half to the panel.
void AddShopCamera(SceneObject& player) {
  SceneObject& mount = player.AddChild("ShopCameraMount", {0, 1.1f, 0});
  mount.Add<ShopCameraMount>().cameraOffset = {0, 0.75f, 5};
  SceneObject& eye = mount.AddChild("ShopCamera");
  // The mount keeps the camera in front of the player, so 180 turns it round to face back. The
  // further 22 degrees move the player out of the middle of the picture.
  eye.SetLocalEuler({7, 180 + 22, 0});
  eye.Add<Camera>().SetEnabled(false);
}

// Three nested objects: the rig carries the heading and the first pitch, the pivot adds the
// second, and the eye sits 10 units back along the result. With 8 degrees each, the view slopes by
// 16, which puts the eye about 2.8 units above the pivot and 9.6 behind it.
void BuildCameraRig(SceneObject& root, float heading) {
  SceneObject& rig = root.AddChild("CameraRig");
  SceneObject& pivot = rig.AddChild("Pivot");
  SceneObject& eye = pivot.AddChild("MainCamera", {0, 0, -10});
  rig.SetLocalEuler({kRestingPitch, heading, 0});
  pivot.SetLocalEuler({kRestingPitch, 0, 0});
  eye.Add<Camera>().isMain = true;

  auto& follow = rig.Add<FollowPlayer>();
  follow.po = pivot;
  follow.smooth_speed = 0.25f;
  follow.speedRotate = 0.2f;
  follow.minY = -3;
  follow.maxY = 30;
  auto& distance = rig.Add<CameraCollider>();
  distance._cam = eye;
  // Characters have layers of their own and are not in this mask. They make way by the clearance
  // set on their renderers instead.
  distance._layerMask = {Layer::Default};
  rig.Add<ShakeCamera>();
  rig.Add<CameraController>();
}

}  // namespace

SceneObject& AddStunStars(SceneObject& character) { return AddHiddenEffect(character, "stun", {0, 2.3f, 0}); }

SceneObject& AddCarryPoint(SceneObject& character) { return character.AddChild("CarryPoint", {0, 2, 0}); }

void BuildPlayer(SceneObject& root, float heading) {
  SceneObject& player = root.AddChild("Player");
  player.tag = kPlayerTag;
  player.SetLayer(Layer::Player);
  player.SetLocalRotation(FromYaw(heading));
  player.Add<CharacterMover>(0.45f);

  auto& action = player.Add<pThirdPersonAction>();
  action._mimbletPoint = AddCarryPoint(player);
  action._stunFx = AddStunStars(player);

  auto& controller = player.Add<pThirdPersonController>();
  controller._GroundCheckConfig.GroundLayers = {Layer::Default, Layer::Slim};
  controller._lookAtPoint = player.AddChild("LookAt", {0, 2.3f, 0});
  controller.posTrap = player.AddChild("TrapPoint", {0, 0, 2});
  // Both figures are built complete, and neither is hidden here. Together with the iOS one below,
  // which does start hidden, the controller has three figures to choose from.
  controller._boySkin = AddPlayerRig(player, SexType::Man);
  controller._girlSkin = AddPlayerRig(player, SexType::Woman);
  controller._playerIosAnimator = AddIosCharacter(player);
  // Taken from the animator, so both fields are sure to mean the same rig.
  controller._playerIos = controller._playerIosAnimator->Object();
  controller._shieldFx = AddShield(player);
  controller._energyNovaFx = AddHiddenEffect(player, "nova");
  AddGuideArrow(player);
  AddShopCamera(player);

  // The manager is found under the root, but the effect hangs on the player, so the coins move
  // along with the character.
  root.FindInChildren<BoosterManager>()->vfxCoinShower = AddHiddenEffect(player, "coin_shower");
  // The rig gets the player's own heading, so the game opens with the camera straight behind the
  // character.
  BuildCameraRig(root, heading);
}

}  // namespace content
