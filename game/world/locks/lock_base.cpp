/*
 * Runs the timed lock of a house. A step on the pad, or a finished ring on a reward pad, goes to
 * the house; `LockDoor` throws out intruders and starts the countdown, which shuts the floors and
 * opens them again at zero. `isLocked` is cleared only by `Release`, so a pad has to be released
 * before it can lock again.
 */
#include "game/world/locks/lock_base.h"

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/text/world_text.h"
#include "framework/core/utils/time_utils.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/shortcuts.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/locks/raycast_bot_in_house.h"
#include "game/world/pickups/progress_reward.h"

namespace game {
namespace {

/// A bot's lock lasts up to this many seconds longer than the plain duration.
constexpr int kLongestBotBonus = 19;

}  // namespace

void LockBase::OnValidate() {
  RingReward::OnValidate();
  lockHouseTimerTxt = Object().FindInChildren<WorldText>(Include::Inactive);
  lockBaseButton = Object().FindInChildren<LockBaseButton>(Include::Inactive);
  house = Object().FindInParents<House>();
}

void LockBase::SetInfo() {
  keyObject->SetActive(true);
  progressReward->Object().SetActive(isLockReward);
  textFree->SetActive(!isLockReward);
  TextTimeLock();
}

void LockBase::Release() {
  isLocked = false;
  Object().SetActive(true);
  SetInfo();
  if (isLockReward) progressReward->ResetProcess();
}

float LockBase::DrawDuration() {
  // The player's bonus comes from the profile, a bot's is a random 0 to 19. The upper bound is
  // left out of the draw, hence the + 1.
  deltaLockDuration = house->IsPlayers() ? Profile().upgradeBaseLevelProfiles.bonusLockTime
                                         : Random::Range(0, kLongestBotBonus + 1);
  const int rate = isLockReward ? Config().rateLockReward : Config().rateLockNormal;
  // The rate multiplies the bonus too: a bonus of 5 on 60 seconds at a rate of 2 gives 130.
  return (deltaLockDuration + Config().lockDurationSeconds) * rate;
}

void LockBase::TextTimeLock() {
  lockHouseTimerTxt->text = TimeUtils::FormatTime(SaturatingCast(DrawDuration()));
}

void LockBase::UpdateLockText(float timeLeft) {
  lockHouseTimerTxt->text = "锁定: " + TimeUtils::FormatTime(SaturatingCast(timeLeft));
}

void LockBase::LockDoor() {
  // Stepping on the pad again neither restarts nor lengthens a running lock.
  if (isLocked) return;
  if (house->IsPlayers()) {
    house->raycastBotInHouse->RemoveAllBotFromHouse();
  } else {
    house->raycastBotInHouse->RemovePlayer();
  }
  // Both floors count down together, or the first to end would open the house under the other's sign.
  const LockBase& below =
      *(isLockReward ? house->GroundFloor().lockBaseReward : house->GroundFloor().lockBase);
  // With 42 seconds left on the matching ground floor pad, this one starts at 42 as well. On the
  // ground floor `below` is this very pad, so `isLocked` must be set only afterwards, or the pad
  // would reuse its old duration instead of drawing one.
  lockDuration = below.isLocked ? below.lockDuration : DrawDuration();
  isLocked = true;
  keyObject->SetActive(false);
  textFree->SetActive(false);
  LockTimerAsync(cts.Renew());
}

// Counts down in `lockDuration` itself, so that the pad of another floor can read the time left at
// any moment.
Routine LockBase::LockTimerAsync(CancellationToken token) {
  UpdateLockText(lockDuration);
  house->SetLockFloor(true);
  while (lockDuration > 0) {
    co_await Seconds(1, token);
    UpdateLockText(--lockDuration);
  }
  house->SetLockFloor(false);
  house->SetUpHouseUnlock();

  co_await NextFrame();
  BotController* owner = Houses().FindBotByHouseId(house->houseID);
  // An owner without a `_StealSlot` may go back to lock up again: at 30 percent a roll of 12.5
  // sends it, a roll of 70 does not. If no bot owns the house, nothing happens.
  if (owner && !owner->_botAction->_StealSlot) {
    owner->_isReturningToLock = Random::Range(0.0f, 100.0f) < Config().percentBotLockHouse;
  }
}

void LockBase::OnRewardComplete() {
  progressReward->ResetProcess();
  house->SetLockDoorReward();
  PostponeAdBreak();
}

void LockBaseButton::OnValidate() { lockBase = Object().FindInParents<LockBase>(); }

void LockBaseButton::OnTriggerEnter(Collider& other) {
  House& house = *lockBase->house;
  // Visitors and thieves are ignored; only the owner can lock.
  if (HouseIdOf(other) != house.houseID) return;
  // The player has to fill the ring of a reward pad first, while a bot on the same pad locks at
  // once.
  if (IsPlayer(other) && lockBase->isLockReward) return lockBase->StartFilling();
  house.SetLockDoor();
  if (BotController* bot = BotOf(other)) bot->_isReturningToLock = false;
}

void LockBaseButton::OnTriggerExit(Collider& other) {
  if (IsPlayer(other) && lockBase->isLockReward && lockBase->house->IsPlayers()) {
    lockBase->progressReward->ResetProcess();
  }
}

}  // namespace game
