/*
 * Starts the game scene and routes what happens to the player. SetInfo places the player, sets up
 * the managers, then the panels and the equipment. From then on _vehicleController decides who is
 * affected: when it is set, blows, traps and trips home go to the vehicle, otherwise to the player
 * on foot. Booster events are passed on to the player and the bots, and camera shakes switch
 * following off while they last.
 */
#include "game/world/game_controller.h"

#include "framework/core/event_manager.h"
#include "game/characters/bots/bot_point_manager.h"
#include "game/characters/camera/camera_collider.h"
#include "game/characters/camera/camera_controller.h"
#include "game/characters/camera/follow_player.h"
#include "game/characters/companions/vehicle_controller.h"
#include "game/characters/player/third_person_action.h"
#include "game/characters/player/third_person_controller.h"
#include "game/data/game_events.h"
#include "game/shortcuts.h"
#include "game/ui/collection/render_model_manager.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/boosters/booster_manager.h"
#include "game/world/effects/shake_camera.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/map/map_manager.h"
#include "game/world/map/pos_spawn_manager.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"
#include "game/world/mimblets/spawn_mimblet_for_upgrade.h"
#include "game/world/mimblets/spawn_mimblet_ratting.h"
#include "game/world/pickups/treasure_chests.h"
#include "game/world/pickups/unlock_pickups.h"
#include "game/world/traps/trap_manager.h"
#include "services/review/app_review_manager.h"

namespace game {
namespace {

constexpr float kBotStartDelay = 2;
constexpr float kKnockBackForce = 15;
constexpr float kKnockBackLift = 6;
constexpr float kKnockBackSeconds = 1;

}  // namespace

// Gathers the references; the review and map managers are looked up in the whole scene, the others
// below this object.
void GameController::OnValidate() {
  FindAllBelow(Object(), _CameraController, _pThirdPersonController, _vehicleController, _trapManager,
               _boosterManager, _houseManager, _mimbletSpawnManager, _petManager, _skinManager,
               _posSpawnManager, _vehicleManager, _renderModelManager, _botPointManager, _spawnMimbletRatting,
               _miniEventManager, _spawnMimbletForUpgrade);
  _appReviewManager = Use<Scene>().Find<AppReviewManager>();
  _mapManager = Use<Scene>().Find<MapManager>();
}

void GameController::OnEnable() {
  Events().AddListener<SelectPlayerEvent>(this, &GameController::SelectPlayerEventCallback);
  Events().AddListener<UseFreezeBoosterEvent>(this, &GameController::UseFreezeBoosterEventCallback);
  Events().AddListener<CancleFreezeBoosterEvent>(this, &GameController::CancleFreezeBoosterEventCallback);
}

// Has to mirror OnEnable, or a disabled controller would still be called.
void GameController::OnDisable() {
  Events().RemoveListener<SelectPlayerEvent>(this, &GameController::SelectPlayerEventCallback);
  Events().RemoveListener<UseFreezeBoosterEvent>(this, &GameController::UseFreezeBoosterEventCallback);
  Events().RemoveListener<CancleFreezeBoosterEvent>(this, &GameController::CancleFreezeBoosterEventCallback);
}

void GameController::SetInfo() {
  // The pointer is cleared as well as the vehicle hidden, since ActiveBody and the hit and trap
  // methods take a set pointer to mean that the player is riding.
  if (_vehicleController) std::exchange(_vehicleController, nullptr)->Object().SetActive(false);

  pThirdPersonController& player = *_pThirdPersonController;
  // Placed before it is activated, so it appears at home straight away.
  player.Object().SetPosition(PlayerHouse().GetPlayerPoint());
  player._houseId = Config().playerHouseId;
  player.Object().SetActive(true);
  _CameraController->_FollowPlayer->SetTarget(player._lookAtPoint);

  _houseManager->SetInfo(player._houseId);
  _boosterManager->SetInfo();
  _mimbletSpawnManager->SetInfo();
  _petManager->Init();
  _skinManager->Init();
  _vehicleManager->Init();
  _miniEventManager->SetInfo();
  Ui().SetInfo();

  // After the panels, whose cells the equipment sorts.
  EquipSkin(Profile().outfitProfile.skinEquip);
  EquipVehicle(Profile().inventoryProfile.vehicleEquip);
  InitPetEquiped();

  EnableBot();
  // Comes after the Init calls, as it may switch off the objects they set up.
  CheckIosPlatform();
}

Routine GameController::EnableBot() {
  co_await RealSeconds(kBotStartDelay);
  // Tested after the wait. With no skin chosen, the bots wait for SelectPlayerEvent.
  if (Profile().outfitProfile.choosedSkin != 0) _houseManager->StartBots();
}

void GameController::CheckIosPlatform() {
  const bool isIos = Config().is_ios;
  _skinManager->Object().SetActive(!isIos);
  _vehicleManager->Object().SetActive(!isIos);
  _petManager->Object().SetActive(!isIos);
  _pThirdPersonController->SetInfoIOS(isIos);
  // These three are set up only off iOS; the map's mimblet objects are active only on it.
  if (!isIos) {
    _spawnMimbletRatting->SetInfo();
    _trapManager->SetInfo();
    _spawnMimbletForUpgrade->SetInfo();
  }
  _mapManager->SetActiveMimbletObjects(isIos);
}

void GameController::SelectPlayerEventCallback() { _houseManager->StartBots(); }

void GameController::UseFreezeBoosterEventCallback() {
  _pThirdPersonController->SetFreezeBooster();
  _houseManager->BotFreeze();
}

void GameController::CancleFreezeBoosterEventCallback() { _houseManager->BotUnFreeze(); }

JoystickMover& GameController::ActiveBody() const {
  if (_vehicleController) return *_vehicleController;
  return *_pThirdPersonController;
}

bool GameController::IsBodyHit() const {
  return _vehicleController ? _vehicleController->IsHit : _pThirdPersonController->IsHitAttack();
}

void GameController::SendBodyHome() {
  // Loot has to be walked home, also when it was grabbed after the trip had been set off.
  PlayerAction().RestoreMimbeletMonster();
  ActiveBody().Object().SetPosition(PlayerHouse().GetPlayerPoint());
}

Routine GameController::HouseBack() {
  // Kept across the waits, so the same body is switched on again even if ActiveBody changes
  // meanwhile.
  const Ref<Component> halted = ActiveBody();
  halted->SetEnabled(false);
  co_await NextFrame();
  // The mover has been off for a frame, so it does not steer the body while it is placed. Another
  // frame passes before it is switched on again.
  SendBodyHome();
  co_await NextFrame();
  halted->SetEnabled(true);
}

void GameController::TakeDamageFromEnemy(Vec3 attackerPosition, Collider& /*player*/,
                                         SceneObject* rootTransform) {
  // Noted for every blow, like the vibration below, even when the body is already hit and takes no
  // new one.
  PlayerAction().NoteBlow();
  if (_vehicleController) {
    if (!_vehicleController->IsHit) _vehicleController->TakeDamage(rootTransform);
  } else if (!_pThirdPersonController->IsHitAttack()) {
    // Only a player not yet hit is thrown, so blows in quick succession do not stack.
    PlayerAction().KnockBack(attackerPosition, kKnockBackForce, kKnockBackLift, kKnockBackSeconds);
  }
  Game().vibrationData.SetVibra(VibraType::win);
}

void GameController::PlayerTriggerSpikeTrap() {
  if (_vehicleController) {
    _vehicleController->SetSpikeTrap();
  } else {
    PlayerAction().SetSpikeTrap();
  }
}

void GameController::PlayerTriggerBearTrap() {
  if (_vehicleController) {
    _vehicleController->SetBearTrap();
  } else {
    // On foot the trap is a timed stun; a vehicle handles it itself.
    PlayerAction().SetStun(kBearTrapStunSeconds);
  }
}

void GameController::ShakeCamera(float duration, float magnitude) {
  // Following stops so that it does not compete with the shake for the camera's position. A shake
  // that is replaced does not call EndShake, but the new one does when it ends, and following
  // comes back then.
  _CameraController->_ShakeCamera->StartShake(duration, magnitude, {this, &GameController::StartShake},
                                              {this, &GameController::EndShake});
}

void GameController::StartShake() { _CameraController->SetFollowing(false); }

void GameController::EndShake() { _CameraController->SetFollowing(true); }

}  // namespace game
