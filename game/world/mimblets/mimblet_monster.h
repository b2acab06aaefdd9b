#pragma once

#include "engine/async/routine.h"
#include "engine/core/callback.h"
#include "game/data/tables/table_rows.h"
#include "game/fwd.h"

namespace game {

/// A mimblet in the world: on the road, on its way to a slot, in one, carried, or standing as a gift.
class MimbletMonster : public Component {
 public:
  MimbletType mimbletType = MimbletType::None;
  Ref<NavAgent> agent;
  Ref<Animator> animator;
  Ref<Outline> outline;
  /// On exactly while the mimblet can be bought.
  Ref<Collider> triggerCollider;
  Ref<WorldText> infoTxt;
  Ref<ModelRenderer> skinnedMeshRenderer;

  RawMimblet rawMimblet;
  Ref<Slot> slot;
  bool IsMove = false;
  /// From its purchase until it has settled.
  bool isMoveToSlot = false;
  bool isFree = false;
  /// Buying it opens the rating prompt.
  bool isRate = false;

  /// Takes a mimblet from its pool and keeps it out of sight until `SetInfo` or `Offer`.
  static MimbletMonster& TakeHidden(MimbletType type, Vec3 position);

  void SetInfo(const RawMimblet& data);
  /// For one that starts out in a slot.
  void SetInfoInit(const RawMimblet& data);
  /// Shows it with its label, ready to be bought.
  void Offer();
  bool IsForSale() const;
  int GetMoneyPerSecond() const { return rawMimblet.Money; }
  void UpdateMoneyText(int newMoney);
  void Highlight(bool isOn);
  void ShowLabel(bool isShown);

  /// Claims the slot and walks there. `isGetMoney` says that the buyer is the player.
  void OnBuy(Vec3 targetPosition, TargetMoveType targetType, Slot& slotInfo, bool isGetMoney);
  /// Replaces any walk that is under way.
  Routine MoveToAndWait(Vec3 targetPosition, TargetMoveType targetType, Callback<> onComplete = {});
  void MoveTo(Vec3 targetPosition);
  void StopAgent();
  void ResumeAgent(Vec3 targetPosition);

  /// Leaves its slot in the hands of a thief, who holds it at `carryPoint`.
  void BeCarried(SceneObject& carrier, const SceneObject& carryPoint);
  /// Becomes part of the player's house and collection, and starts to earn in its slot.
  void JoinPlayersHouse();
  void ReturnToPool();

  /// Ahead of the game manager, which saves on a pause: a mimblet on its way home must be in that save.
  int ExecutionOrder() const override { return -1; }

 private:
  void OnValidate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnPause(bool isPaused) override;
  void OnQuit() override { HurryHome(); }

  void UpdateInfoText(int money, int cost, MimbletType type, RarityType rarity, VariantType variant);
  void SetWalking(bool isWalking);
  bool HasArrived() const;
  void MoveToAndWaitComplete(bool isGetMoney);
  void ReachedDestination(TargetMoveType targetType);
  void HurryHome();

  CancellationSource moveCancelToken;
  bool _isPlayersPurchase = false;
};

}  // namespace game
