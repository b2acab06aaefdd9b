#pragma once

#include "engine/async/routine.h"
#include "game/characters/joystick_mover.h"
#include "game/characters/target.h"

namespace game {

/// The player's character: it moves on foot, and holds the rigs and effects that make up its look.
class pThirdPersonController : public JoystickMover, public ITarget {
 public:
  PlayerConfig _PlayerConfig;
  Ref<pThirdPersonAction> _pThirdPersonAction;
  /// What the camera follows.
  Ref<SceneObject> _lookAtPoint;
  Ref<SceneObject> _lookAtShopPoint;
  Ref<Camera> _shopCamera;
  /// Traps are put down near here.
  Ref<SceneObject> posTrap;
  Ref<ScrollingArrow> _scrollingArrow;
  Ref<SceneObject> _shieldFx;
  Ref<SceneObject> _energyNovaFx;
  Ref<PlayerSkin> _boySkin;
  Ref<PlayerSkin> _girlSkin;
  /// The character that takes the rigs' place in the iOS mode.
  Ref<SceneObject> _playerIos;
  Ref<Animator> _playerIosAnimator;

  /// The rig in use.
  Ref<PlayerSkin> _playerSkin;
  SexType _playerSexType = SexType::Man;
  int _houseId = 0;

  /// Switches to the rig of that sex.
  void SetInfo(SexType sex);
  Routine SetInfoIOS(bool isIos);
  Routine SetFreezeBooster();

  void OnTickableUpdated(float dt) override;
  SceneObject* TargetGameObject() const override { return &Object(); }
  bool IsHitAttack() const override;
  void SetHitAttack(bool isHit) override;

 private:
  void OnValidate() override;
  void MoveOnFoot();
  void SetAnimationPlayerIOS();

  bool _isIos = false;
};

}  // namespace game
