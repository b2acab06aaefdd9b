/*
 * Plays the first minutes, from the loading scene to the first sale, and, in a leg of its own, the
 * iOS mode. Launch passes the opening advertisement and the character choice before Leg::Begin
 * tries the controls. A purchase beyond the player's means comes next, then a real one, whose slot
 * is handed on to be collected from and sold. Meeting and buying mimblets is wrapped in Persist,
 * since a bot may get in the way.
 */
#include "game/characters/player/third_person_action.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/notices/select_skin_panel.h"
#include "game/ui/notices/toasts.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/game_controller.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot.h"
#include "game/world/houses/slot_triggers.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"
#include "tools/playtest/tour/leg.h"

namespace playtest {
namespace {

bool IsAffordable(const MimbletMonster& mimblet) { return mimblet.rawMimblet.BuyCost <= Profile().Gold; }

void Launch(Leg& leg) {
  leg.PhotoAfter(2.4, "loading");
  leg.PhotoOfSheet("app-open-advertisement");
  leg.run.EnterGame();
  leg.PhotoOf(*Ui().selectSkinPanel, "character-choice");
  Must(leg.pilot.ChooseCharacter());
  leg.PhotoAfter(2, "first-view");
  leg.Begin();
}

/// From the pavement in front of the house, toward where the mimblets come from.
void SeeTheRoad(Leg& leg) {
  constexpr float kKerb = 4.5f;
  const Vec3 start = Root()._mimbletSpawnManager->spawnPoint->Position();
  const Vec3 doorstep = PlayerHouse().GetPlayerPoint();
  // Keeps the doorstep's x, and stands 4.5 from the spawn point in z, on the house's side: with
  // the spawn point at z 0 and the doorstep at z -20, that is z -4.5.
  Must(leg.pilot.WalkTo({doorstep.x, doorstep.y, start.z + std::copysign(kKerb, doorstep.z - start.z)}));
  leg.AimAt(start);
  leg.Photo("the-road");
}

void WishForTooMuch(Leg& leg) {
  leg.Persist([&] {
    leg.Meet(std::not_fn(IsAffordable));
    Must(leg.pilot.Tap(*Hud().buyMimbletBtn));
  });
  leg.PhotoOf(*Ui().notEnoughMoneyPanel, "toast-not-enough-gold");
  leg.run.StepSeconds(2);
}

Slot& BuyTheFirst(Leg& leg) {
  // Lives outside the repeated steps because each attempt may meet another mimblet, and the walk
  // home concerns the one that was bought in the end.
  Ref<MimbletMonster> mimblet;
  leg.Persist([&] {
    mimblet = leg.Meet(IsAffordable);
    leg.AimAt(mimblet->Object().Position(), 30);
    Must(Hud().buyMimbletBtn->IsActive());
    leg.Photo("buying");
    Must(leg.pilot.Buy(*mimblet));
  });

  const Vec3 door = PlayerHouse().GetCollectionTransform().Position();
  Must(leg.pilot.WalkTo(PlayerHouse().GetPlayerPoint()));
  leg.AimAt(door);
  Must(leg.run.StepUntil([&] { return Distance(Flat(mimblet->Object().Position()), Flat(door)) < 7; }, 60));
  leg.Photo("the-walk-home");
  return *mimblet->slot;
}

void CollectAndSell(Leg& leg, Slot& slot) {
  Must(leg.pilot.LockHouse());
  Must(leg.pilot.WalkTo(slot._slotButton->Object().Position() + slot.Object().Forward() * 3.0f));
  leg.AimAt(slot.Object().Position(), -50);
  // Waits for at least 10 to gather, so that there is something to show and to collect.
  Must(leg.run.StepUntil([&] { return slot.money >= 10; }, 30));
  leg.Photo("earning");
  Must(leg.pilot.Collect(slot));
  leg.PhotoAfter(0.2, "collecting");
  leg.PhotoAfter(2, "selling");
  Must(leg.pilot.Sell(slot));
}

}  // namespace

void TourFirstSteps(Leg& leg) {
  Launch(leg);
  SeeTheRoad(leg);
  WishForTooMuch(leg);
  // The argument is evaluated first, so the purchase and the walk home are over before collecting
  // starts.
  CollectAndSell(leg, BuyTheFirst(leg));
}

void TourIosMode(Leg& leg) {
  // Applying the remote configuration leaves the mode, so it is chosen after that.
  Config().is_ios = true;
  // The value set above serves as a marker: once it reads false, the configuration has been
  // applied. The result is not checked, so the leg goes on even if that never shows.
  leg.run.StepUntil([] { return !Config().is_ios; });
  Config().is_ios = true;
  leg.Begin();
  leg.AimAtFace();
  leg.Photo("ios-mode");
}

}  // namespace playtest
