/*
 * Runs the player's tick: walk when nothing forbids it, then show the result on the rig and
 * refresh the arrow and the house button. It also holds the two rigs, switches between them in
 * `SetInfo`, and can put a separate iOS figure in their place. What the player is doing lives in
 * `pThirdPersonAction`; the walking and jumping flags there are written from here.
 */
#include "game/characters/player/third_person_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/characters/player/player_skin.h"
#include "game/characters/player/third_person_action.h"
#include "game/data/audio_manager.h"
#include "game/shortcuts.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/world/boosters/booster_manager.h"
#include "game/world/effects/guide_arrows.h"
#include "game/world/game_controller.h"

namespace game {
namespace {

constexpr float kNovaSeconds = 2;

}  // namespace

void pThirdPersonController::OnValidate() {
  JoystickMover::OnValidate();
  _pThirdPersonAction = Object().Find<pThirdPersonAction>();
  _scrollingArrow = Object().FindInChildren<ScrollingArrow>(Include::Inactive);
  _shopCamera = Object().FindInChildren<Camera>(Include::Inactive);
  _playerSkin = _boySkin;
}

void pThirdPersonController::OnTickableUpdated(float /*dt*/) {
  pThirdPersonAction& action = *_pThirdPersonAction;
  // While the player is hit, stunned or riding, jumps and gravity stop together with the walking,
  // so whatever moves the body then must bring its own fall.
  if (!action._IsHit && !action._IsStunned && !Root()._vehicleController) MoveOnFoot();
  action.SetAnimation();
  _scrollingArrow->UpdateLineTarget();
  Hud().SetActiveHouseBackButton(!action.IsCarrying());
  if (_isIos) SetAnimationPlayerIOS();
}

void pThirdPersonController::MoveOnFoot() {
  pThirdPersonAction& action = *_pThirdPersonAction;
  if (JumpAndGravity(_PlayerConfig)) PlaySound(SoundType::jump);
  GroundedCheck();
  // Also true when the body falls off an edge without a jump.
  action._IsJump = !Grounded;
  const float topSpeed = action.IsCarrying() ? _PlayerConfig.MoveSpeedMimblet : _PlayerConfig.MoveSpeed;
  action._IsMove = MoveJoystick(_PlayerConfig, topSpeed);
}

void pThirdPersonController::SetInfo(SexType sex) {
  _playerSexType = sex;
  // Whatever is not `Man` gets the female rig, here and in the two switches below.
  _playerSkin = sex == SexType::Man ? _boySkin : _girlSkin;
  _boySkin->Object().SetActive(sex == SexType::Man);
  _girlSkin->Object().SetActive(sex != SexType::Man);
  _pThirdPersonAction->SetAnimator(_playerSkin->animator);
  _playerSkin->animator->SetEnabled(true);

  // The arrow is what says that the player carries something, so it outlasts a change of clothes.
  _scrollingArrow->Object().SetActive(_pThirdPersonAction->IsCarrying());
  _energyNovaFx->SetActive(false);
  _pThirdPersonAction->_stunFx->SetActive(false);
  Root()._boosterManager->CheckBoosterShieldActive();
}

Routine pThirdPersonController::SetFreezeBooster() {
  _energyNovaFx->SetActive(true);
  co_await Seconds(kNovaSeconds);
  _energyNovaFx->SetActive(false);
}

Routine pThirdPersonController::SetInfoIOS(bool isIos) {
  _isIos = isIos;
  co_await NextFrame();
  _playerIos->SetActive(_isIos);
  // Turning the iOS figure off does not bring the rig back by itself; `SetInfo` activates one.
  if (!_isIos) co_return;
  Log::Info("<color=yellow>Active Player Ios</color>");
  _playerSkin->Object().SetActive(false);
}

void pThirdPersonController::SetAnimationPlayerIOS() {
  // `SetAnimation` skips an animator whose object is inactive, as the hidden rig is, so this
  // figure is fed directly.
  if (_playerIosAnimator) _pThirdPersonAction->ShowOn(*_playerIosAnimator);
}

bool pThirdPersonController::IsHitAttack() const { return _pThirdPersonAction->_IsHit; }

void pThirdPersonController::SetHitAttack(bool isHit) { _pThirdPersonAction->SetHit(isHit); }

}  // namespace game
