/*
 * Runs whole errands in the game, such as buying, selling, stealing, locking the house or striking
 * a bot, by walking to a spot and tapping what the game offers there. The errands share the
 * walking, tapping and screen-clearing methods of Pilot. Game time passes inside those calls, so
 * anything read before one of them may have changed after it. Success is therefore read from the
 * game at the end, for example from who owns the slot's house, and not just from a tap that
 * landed.
 */
#include "engine/ui/button.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/player/third_person_action.h"
#include "game/data/object_pool.h"
#include "game/shortcuts.h"
#include "game/ui/hud/button_weapon.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/inventory/slot_weapon.h"
#include "game/ui/notices/select_skin_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot.h"
#include "game/world/houses/slot_triggers.h"
#include "game/world/locks/lock_base.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/pickups/progress_reward.h"
#include "tools/autoplay/pilot.h"

namespace autoplay {
namespace {

constexpr double kLongestWalk = 60;
constexpr int kAttempts = 3;

}  // namespace

// ClearScreen makes this wait until the player can be steered, not just until the choice is
// tapped.
bool Pilot::ChooseCharacter(SexType sex) {
  const SelectSkinPanel& panel = *Ui().selectSkinPanel;
  return Tap(sex == SexType::Man ? *panel.btnSelectMen : *panel.btnSelectWomen) && ClearScreen();
}

// Gives up after three walks. A true result means the buy button stands for this very mimblet, not
// for a neighbour.
bool Pilot::Approach(MimbletMonster& mimblet) {
  const auto isOffered = [&] {
    return PlayerAction()._buyMimbletMonster == &mimblet && Hud().buyMimbletBtn->IsActive();
  };
  // A sale to someone else also ends the walk. The last line tells that case from a real offer.
  const auto isOver = [&] { return !mimblet.IsForSale() || isOffered(); };
  for (int attempt = 0; attempt < kAttempts && !isOver(); ++attempt) {
    // Passing another mimblet takes the button away, and only a new approach brings it back.
    StepOff(mimblet.Object().Position());
    // Coming within 0.3 ends the walk even if no offer came up, and the next attempt then steps
    // off and comes again.
    const auto isReached = [&] { return isOver() || IsArriving(mimblet.Object().Position(), 0.3f); };
    if (!Follow(mimblet.Object(), isReached)) return false;
  }
  return mimblet.IsForSale() && isOffered();
}

bool Pilot::Buy(MimbletMonster& mimblet) {
  for (int attempt = 0; attempt < kAttempts && Approach(mimblet); ++attempt) {
    // Tapped straight away, because Tap() first lets a frame pass to see whether the button moves,
    // and the offer may not last. If it fails, Approach returns at once while the offer still
    // stands.
    if (_fingers.Tap(*Hud().buyMimbletBtn)) break;
    _run.Step();
  }
  return mimblet.slot && mimblet.slot->_house->IsPlayers();
}

// Steps off first, so that a player who already stands on the pad enters it anew.
bool Pilot::StepOn(const Slot& slot) {
  const Vec3 pad = slot._slotButton->Object().Position();
  StepOff(pad);
  return WalkTo(pad);
}

// The last test fails if the game has taken up another slot's pad instead.
bool Pilot::Collect(const Slot& slot) {
  return StepOn(slot) && PlayerAction()._slotButton == slot._slotButton;
}

bool Pilot::Sell(const Slot& slot) {
  // A player already on the pad is not sent off it and back again.
  const bool isOffered = PlayerAction()._slotButton == slot._slotButton;
  return (isOffered || Collect(slot)) && Tap(*Hud().sellMimbletBtn) && slot._state == SlotState::Empty;
}

bool Pilot::Steal(const Slot& slot) {
  const auto isOffered = [&] { return PlayerAction().StealSlot() == &slot; };
  for (int attempt = 0; attempt < kAttempts && !isOffered(); ++attempt) {
    // An emptied slot ends the attempts, as there is nothing left to steal.
    if (!slot.IsOccupied() || !StepOn(slot)) return false;
  }
  return isOffered() && Tap(*Hud().stealMimbletBtn) && PlayerAction().IsCarrying();
}

bool Pilot::CarryHome() {
  if (!PlayerAction().IsCarrying()) return false;
  // Kept from before the walk, because the result is asked of the mimblet once the player no
  // longer carries it.
  const Ref<MimbletMonster> loot = PlayerAction()._stealMimbletMonster;
  SceneObject& zone = PlayerHouse().GetCollectionTransform();
  // The height comes from the player's point, since IsArriving also compares heights.
  const Vec3 doorway(zone.Position().x, PlayerHouse().GetPlayerPoint().y, zone.Position().z);
  // Carrying ends both on delivery and on loss, so the walk's own result says little and the
  // loot's slot decides.
  const auto isOver = [&] { return !PlayerAction().IsCarrying() || IsArriving(doorway, 0.5f); };
  Walk([=] { return doorway; }, isOver, kLongestWalk);
  Stop();
  return loot->slot && loot->slot->_house->IsPlayers();
}

bool Pilot::GoHome() {
  // Stop also clears the velocity, so the arrival test below looks at where the body is and not at
  // where it would roll.
  Stop();
  if (!Tap(*Hud().btnBackHouse)) return false;
  return _run.StepUntil([&] { return IsArriving(PlayerHouse().GetPlayerPoint(), 1); }, 1);
}

bool Pilot::LockHouse() {
  const Vec3 pad = PlayerHouse().GroundFloor().lockBase->lockBaseButton->Object().Position();
  const auto isLocked = [] { return !PlayerHouse().IsUnlocked(); };
  // In a locked house nobody moves: the walk below ends before its first frame.
  if (!isLocked()) StepOff(pad);
  Walk([=] { return pad; }, isLocked, kLongestWalk);
  Stop();
  return isLocked();
}

bool Pilot::FillRing(const ProgressReward& ring) {
  constexpr double kFillSeconds = 1;
  // The ring can vanish during the walk. The reference then tests false, which is why it is tested
  // before anything is read through it.
  const Ref<const ProgressReward> watched = ring;
  const Vec3 centre = ring.Object().Position();
  StepOff(centre);
  const auto isThere = [&] {
    return !watched || !watched->IsLive() || IsArriving(centre, 0.5f) || watched->isFill;
  };
  if (!Walk([=] { return centre; }, isThere, kLongestWalk)) return false;
  // Pushes on towards the centre for up to a second, but stops as soon as something opens. The
  // result is whether a sheet comes up, for which there is one more second.
  Walk([=] { return centre; }, [&] { return Sheet() || Popup() || IsArriving(centre, 0.5f); }, kFillSeconds);
  LiftThumb();
  return _run.StepUntil(Sheet, kFillSeconds);
}

bool Pilot::Strike(BotController& bot, double limitSeconds) {
  constexpr float kSwingRange = 3;
  if (!Wield(WeaponType::Sword)) return false;
  // This test also acts: Walk asks it before each push, and it swings the sword whenever the bot
  // is nearer than 3 and no swing is under way.
  const auto isHit = [&] {
    const bool isSwinging = PlayerAction()._IsAttack || PlayerAction()._IsAttack2;
    if (!isSwinging && Distance(Position(), bot.Object().Position()) < kSwingRange) {
      (void)_fingers.Tap(Hud().buttonWeapon->btnUseWeapon->Object());
    }
    return bot.IsHitAttack();
  };
  return Follow(bot.Object(), isHit, limitSeconds);
}

bool Pilot::Wield(WeaponType weapon) {
  const InventoryPanel& inventory = *Ui().inventoryPanel;
  if (Hud().buttonWeapon->weaponType == weapon) return true;
  if (Open(*Hud().btnInventory, inventory) && Tap(*inventory.btnWeapon)) {
    Tap(*Pool().slotWeaponPool[weapon].slotButton);
  }
  // ClearScreen comes first so that the inventory is closed even when the weapon could not be
  // picked. The weapon in hand then decides, whatever the taps returned.
  return ClearScreen() && Hud().buttonWeapon->weaponType == weapon;
}

}  // namespace autoplay
