/*
 * Takes a mimblet from its offer through the walk to a slot, the seat, a possible theft and back
 * to the pool. `OnBuy` reserves the slot and starts `MoveToAndWait`; on arrival
 * `MoveToAndWaitComplete` seats the mimblet and, for the player, starts the gold loop.
 * `isMoveToSlot` marks the walk to a slot, and `moveCancelToken` ends whatever walk is running.
 * Objects are reused, so what one life changes has to be undone in `ReturnToPool` or set again by
 * `SetInfo` or `Offer`.
 */
#include "game/world/mimblets/mimblet_monster.h"

#include "engine/animation/animator.h"
#include "engine/models/model_renderer.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "engine/text/world_text.h"
#include "game/characters/player/third_person_action.h"
#include "game/data/animator_parameters.h"
#include "game/data/big_number_extension.h"
#include "game/data/object_pool.h"
#include "game/shortcuts.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/world/game_controller.h"
#include "game/world/houses/slot.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"

namespace game {

MimbletMonster& MimbletMonster::TakeHidden(MimbletType type, Vec3 position) {
  MimbletMonster& mimblet = Pool().InstantiateMimbletMonster(type, position);
  mimblet.agent->SetEnabled(false);
  mimblet.Object().SetActive(false);
  return mimblet;
}

void MimbletMonster::OnValidate() {
  agent = Object().Find<NavAgent>();
  triggerCollider = Object().Find<Collider>();
  animator = Object().FindInChildren<Animator>();
  outline = Object().FindInChildren<Outline>();
  infoTxt = Object().FindInChildren<WorldText>();
  skinnedMeshRenderer = Object().FindInChildren<ModelRenderer>();
}

void MimbletMonster::SetInfo(const RawMimblet& data) {
  rawMimblet = data;
  isMoveToSlot = false;
  Highlight(false);
  if (!animator) Log::Info("<color=red>Animator is null{}</color>", Object().name);
  SetWalking(false);
  UpdateMoneyText(data.Money);
  Object().SetActive(true);
}

void MimbletMonster::SetInfoInit(const RawMimblet& data) {
  SetInfo(data);
  // A mimblet set up this way is not on offer: without its trigger the player gets no buy button.
  triggerCollider->SetEnabled(false);
  skinnedMeshRenderer->castsShadow = false;
}

void MimbletMonster::Offer() {
  SetInfo(RowOf(mimbletType));
  // Switches the trigger back on, which an earlier purchase or `SetInfoInit` may have left off.
  triggerCollider->SetEnabled(true);
  ShowLabel(true);
}

bool MimbletMonster::IsForSale() const { return triggerCollider->IsLive() && !isMoveToSlot; }

void MimbletMonster::UpdateMoneyText(int newMoney) {
  // A gift costs 0 only until it has a slot. With a `BuyCost` of 500 the label shows 0 on the road
  // and 500 once it is taken.
  const int price = isFree && !slot ? 0 : rawMimblet.BuyCost;
  UpdateInfoText(newMoney, price, rawMimblet.MimbletType, rawMimblet.RarityType, rawMimblet.VariantType);
}

void MimbletMonster::UpdateInfoText(int money, int cost, MimbletType type, RarityType rarity,
                                    VariantType variant) {
  using BigNumberExtension::ToReadableString;
  infoTxt->text = fmt::format(
      "<color={}>{}</color>\n<color={}>{}</color>\n<color=yellow>{}/s</color>\n<color=green>${}</color>",
      Config().mimbletColorRarityDict.at(variant), RowOf(type).Name, Config().colorRarityDict.at(rarity),
      rarity, ToReadableString(money), ToReadableString(cost));
}

void MimbletMonster::Highlight(bool isOn) { outline->SetEnabled(isOn); }

void MimbletMonster::ShowLabel(bool isShown) { infoTxt->Object().SetActive(isShown); }

void MimbletMonster::SetWalking(bool isWalking) {
  IsMove = isWalking;
  if (animator) animator->SetBool(AnimatorParameters::IS_MOVE, IsMove);
}

void MimbletMonster::OnBuy(Vec3 targetPosition, TargetMoveType targetType, Slot& slotInfo, bool isGetMoney) {
  // Set before the label is updated below, because the price shown depends on `slot`.
  slot = slotInfo;
  // Reserves the slot for the length of the walk, though nobody stands there yet.
  slot->_state = SlotState::Full;
  isMoveToSlot = true;
  // Kept for `HurryHome`, which has no access to the argument.
  _isPlayersPurchase = isGetMoney;
  // From now on a gift shows its worth, like any other.
  if (isFree) UpdateMoneyText(rawMimblet.Money);
  Highlight(false);
  triggerCollider->SetEnabled(false);
  ShowLabel(false);
  MoveToAndWait(targetPosition, targetType,
                {this, [this, isGetMoney] { MoveToAndWaitComplete(isGetMoney); }});
}

Routine MimbletMonster::MoveToAndWait(Vec3 targetPosition, TargetMoveType targetType, Callback<> onComplete) {
  const CancellationToken token = moveCancelToken.Renew();
  MoveTo(targetPosition);
  co_await Until([this] { return HasArrived(); }, token);
  SetWalking(false);
  onComplete();
  // Comes last, because with `Out` it gives the mimblet back to the pool.
  ReachedDestination(targetType);
}

void MimbletMonster::MoveTo(Vec3 targetPosition) {
  if (!agent) return;
  agent->SetEnabled(true);
  // An agent that is off the mesh gets no destination, and the walking animation does not start.
  if (!agent->IsOnMesh()) return;
  agent->SetDestination(targetPosition);
  SetWalking(true);
}

bool MimbletMonster::HasArrived() const {
  // While a path is pending or the agent still moves along one, the distance is not trusted. At
  // rest with 0.4 left and a stopping distance of 0.5 it has arrived. Without an agent it never
  // does.
  if (!agent || agent->IsPathPending() || (agent->HasPath() && agent->Velocity() != Vec3(0))) return false;
  return agent->RemainingDistance() <= agent->stoppingDistance && agent->IsOnMesh();
}

void MimbletMonster::StopAgent() {
  if (agent && agent->IsLive()) {
    agent->SetStopped(true);
    agent->ResetPath();
  }
  moveCancelToken.Cancel();
}

void MimbletMonster::ResumeAgent(Vec3 targetPosition) {
  if (!agent || !agent->IsLive()) return;
  agent->SetStopped(false);
  // Only steers the agent again; a wait that `StopAgent` cancelled is not started anew.
  agent->SetDestination(targetPosition);
}

void MimbletMonster::MoveToAndWaitComplete(bool isGetMoney) {
  agent->SetEnabled(false);
  ShowLabel(true);
  isMoveToSlot = false;
  slot->Seat(*this);
  slot->SetInfo(*this);
  // Follows `Seat`, because the gold loop reads its income from the mimblet in the slot.
  if (isGetMoney) JoinPlayersHouse();
  skinnedMeshRenderer->castsShadow = false;
}

void MimbletMonster::JoinPlayersHouse() {
  // Asked before the mimblet enters the inventory, since the cup is for a type not collected
  // before.
  if (!Profile().HasCollected(mimbletType)) Profile().SetCup(rawMimblet.Cup);
  Profile().AddMimbletInventory(mimbletType);
  slot->StartLoop();
}

void MimbletMonster::ReachedDestination(TargetMoveType targetType) {
  if (targetType != TargetMoveType::Out) return;
  ReturnToPool();
  Root()._mimbletSpawnManager->RemoveMimblet(*this);
}

void MimbletMonster::OnPause(bool isPaused) {
  if (isPaused) HurryHome();
}

void MimbletMonster::HurryHome() {
  // Only the player's own purchase is cut short; a bot's goes on walking.
  if (!isMoveToSlot || !_isPlayersPurchase) return;
  // Cancelled first, so that the waiting routine cannot seat the mimblet a second time.
  moveCancelToken.Cancel();
  SetWalking(false);
  MoveToAndWaitComplete(true);
}

void MimbletMonster::BeCarried(SceneObject& carrier, const SceneObject& carryPoint) {
  // The link to the slot stays, but in this state `IsOccupied` is false, so the slot pays nothing
  // out while its mimblet is away.
  slot->_state = SlotState::Steal;
  agent->SetEnabled(false);
  Highlight(false);
  Object().SetParent(&carrier);
  Object().SetPosition(carryPoint.Position() + Config().mimbletPostionDict.at(mimbletType));
  // Set after the parent, so that the mimblet is turned the same way as its carrier.
  Object().SetLocalRotation(kNoRotation);
}

void MimbletMonster::ReturnToPool() {
  // Ends a walk still under way, which would otherwise act on an object that is back in the pool.
  moveCancelToken.Cancel();
  slot = nullptr;
  isFree = false;
  isRate = false;
  ShowLabel(true);
  // Seating turned the shadow off; the next user of this object expects it on.
  skinnedMeshRenderer->castsShadow = true;
  Pool().DestroyMimbletMonster(mimbletType, Object());
}

void MimbletMonster::OnTriggerEnter(Collider& other) {
  // A mimblet on its way to a slot is already sold and must not be offered again.
  if (!IsPlayer(other) || isMoveToSlot) return;
  Highlight(true);
  Hud().SetActiveBuyMimbletButton(true);
  PlayerAction().SetBuyMimbletMonster(this);
}

void MimbletMonster::OnTriggerExit(Collider& other) {
  // Does not ask about `isMoveToSlot`, so the button is put away even if the mimblet was sold in
  // the meantime.
  if (!IsPlayer(other)) return;
  Highlight(false);
  Hud().SetActiveBuyMimbletButton(false);
  PlayerAction().ClearBuyMimbletMonster();
}

}  // namespace game
