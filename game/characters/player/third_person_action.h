#pragma once

#include <string_view>

#include "engine/async/routine.h"
#include "engine/core/math.h"
#include "game/characters/character_action.h"

namespace game {

/// All that the player does to mimblets, and all that is done to the player. A refused action changes
/// nothing.
class pThirdPersonAction : public CharacterAction {
 public:
  Ref<pThirdPersonController> _pThirdPersonController;
  /// Where a carried mimblet sits.
  Ref<SceneObject> _mimbletPoint;

  bool _IsStunned = false;
  /// The mimblet on offer at another house's pad, and after the theft the one that is carried.
  Ref<MimbletMonster> _stealMimbletMonster;
  Ref<MimbletMonster> _buyMimbletMonster;
  /// The own pad that the player stands on.
  Ref<SlotButton> _slotButton;

  void SetBuyMimbletMonster(Ref<MimbletMonster> monster) {
    TrySetMonster(_buyMimbletMonster, monster, "Buy");
  }
  void ClearBuyMimbletMonster() { _buyMimbletMonster = nullptr; }
  void OnBuyMimbletMonster();
  /// Shows a toast when the gold is short.
  bool CheckCanBuyMimblet() const;

  void SetSlotButton(Ref<SlotButton> slotButton);
  void ClearSlotButton() { _slotButton = nullptr; }
  void OnSellMimbletMonster();

  void SetStealMimbletMonster(Ref<MimbletMonster> monster);
  void ClearStealMimbletMonster();
  /// The slot in which the mimblet on offer stood when it was offered.
  Ref<Slot> StealSlot() const { return _stealSlot; }
  bool IsCarrying() const;
  void OnStealMimbletMonster();
  void OnPlaceStealMimblet(Slot& slot);
  /// Puts a carried mimblet back where it was stolen.
  void RestoreMimbeletMonster();

  using CharacterAction::SetAttack;
  /// Swings, unless a swing is under way.
  void SetAttack();
  void SetHit(bool isHit);
  virtual void OnHit();
  /// For every blow, also one that a shield or a vehicle takes.
  void NoteBlow();
  /// Game seconds since the player last took a blow or got up from one; 0 while down.
  double SecondsSinceHit() const;
  /// Uses up a shield if there is one, and says so.
  bool CheckHasShield();
  Routine KnockBack(Vec3 attackerPosition, float horizontalForce, float upwardForce, float duration);
  Routine SetStun(float duration);
  Routine SetSpikeTrap();

  void SetAnimator(Ref<Animator> animator);
  void SetAnimation();
  /// Lets any animator show what the player is doing.
  void ShowOn(Animator& animator) const;

 private:
  static bool IsMonsterValid(Ref<MimbletMonster> monster, std::string_view label);
  static bool TrySetMonster(Ref<MimbletMonster>& target, Ref<MimbletMonster> monster, std::string_view label);

  void OnValidate() override;
  SexType Sex() const override;
  int PriceOfCandidate() const;
  void LetGo();
  void SetStunned(bool isStunned);

  Ref<Slot> _stealSlot;
  double _recoveredAt = -1e9;
};

}  // namespace game
