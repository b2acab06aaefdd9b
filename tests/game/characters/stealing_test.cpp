/*
 * Steals mimblets from the bots' houses and follows the loot until it is put down, sent back or
 * refused. VisitOne stocks a mimblet and stands the player on its pad, which makes the offer, and
 * StealOne also taps the button so that the player carries it. The loot then leaves the player's
 * hands at a free slot, at the entrance of the player's house or through a blow. The robbed slot
 * keeps its link to the mimblet meanwhile, so its state shows whether the loot came back or is
 * gone for good.
 */
#include "engine/animation/animator.h"
#include "engine/effects/line_renderer.h"
#include "engine/physics/character_mover.h"
#include "engine/ui/button.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/player/third_person_action.h"
#include "game/characters/player/third_person_controller.h"
#include "game/data/animator_parameters.h"
#include "game/ui/hud/button_weapon.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/world/effects/guide_arrows.h"
#include "game/world/game_controller.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot.h"
#include "game/world/houses/slot_triggers.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

class StealingTest : public GameTest {
 protected:
  static constexpr MimbletType kKind = MimbletType::Capnap;

  /// Stands the player on the pad of a new mimblet in a neighbour's house.
  Slot& VisitOne(int bot = 0) {
    // Every visit stocks another mimblet, so a second visit to the same house is a new offer on a
    // different pad.
    Slot& slot = Stock(Bot(bot).Home(), kKind);
    Teleport(*slot._slotButton);
    return slot;
  }
  Slot& StealOne() {
    Slot& slot = VisitOne();
    EXPECT_TRUE(pilot->Tap(*Hud().stealMimbletBtn));
    EXPECT_TRUE(PlayerAction().IsCarrying());
    return slot;
  }
  void EnterCollectZone() { Teleport(PlayerHouse().GetCollectionTransform().Position()); }
};

TEST_F(StealingTest, LootOutlastsAChangeOfClothesAndGoesOnlyIntoASlotThatIsReallyFree) {
  Start();
  const Slot& robbed = StealOne();
  // Taken while the robbed slot still refers to the loot, since that slot is emptied once the loot
  // is put down.
  const Ref<MimbletMonster> loot = robbed._mimbletMonster;
  Root().EquipSkin(CharacterType::Kitty);
  // The player already carries something, so a second offer must not bring up the steal button.
  VisitOne();
  EXPECT_TRUE(Player()._scrollingArrow->IsLive());
  EXPECT_TRUE(IsNear(Player()._scrollingArrow->line->points.back(),
                     PlayerHouse().GetCollectionTransform().Position()));
  EXPECT_FALSE(Hud().stealMimbletBtn->IsActive());
  EXPECT_FALSE(Hud().btnBackHouse->IsLive());

  const std::vector<Slot*> slots = SlotsOf(PlayerHouse());
  MimbletMonster& bought = Offer(MimbletType::Toastle, Root()._mimbletSpawnManager->spawnPoint->Position());
  // This one is still on its way to the first slot. The slot is promised though nothing stands in
  // it yet, so stepping on its pad must not put the loot there.
  bought.OnBuy(slots[0]->_mimbletPos->Position(), TargetMoveType::Slot, *slots[0], true);
  Root()._mimbletSpawnManager->RemoveMimblet(bought);
  Teleport(*slots[0]->_slotButton);
  EXPECT_TRUE(PlayerAction().IsCarrying());

  Teleport(*slots[4]->_slotButton);
  EXPECT_EQ(slots[4]->_mimbletMonster, loot);
  EXPECT_EQ(robbed._state, SlotState::Empty);
  // Loot counts like a purchase here: its cups are given once it stands in the player's slot.
  EXPECT_EQ(Profile().Cup, RowOf(kKind).Cup);
  EXPECT_FALSE(Player()._scrollingArrow->IsLive());
  EXPECT_TRUE(Hud().btnBackHouse->IsLive());
}

TEST_F(StealingTest, ACarrierKeepsHoldAndADriverStaysSeatedWhateverPoseIsChosen) {
  const auto poseAfterDrawingTheBat = [this] {
    Hud().buttonWeapon->SetSwordWeapon();
    StepSeconds(2);
    const float id = PlayerAction()._Animator->GetFloat(AnimatorParameters::BLEND___IDLE__ID);
    // The animator holds the pose as a float, so a value such as 2.98 is rounded to 3 before it is
    // read as a pose. The two seconds before let the swing and the blend pass.
    return static_cast<PlayerAnimType>(std::lround(id));
  };
  Start();
  StealOne();
  EXPECT_EQ(poseAfterDrawingTheBat(), PlayerAnimType::MimbletHold);
  Root().EquipVehicle(VehicleType::CandyCar);
  EXPECT_EQ(poseAfterDrawingTheBat(), PlayerAnimType::DriveCar);
  // The loot is handed over before the player gets out, so neither the hold nor the seat is left
  // to decide the pose.
  EnterCollectZone();
  Root().ExitVehicle();
  EXPECT_EQ(poseAfterDrawingTheBat(), PlayerAnimType::Normal);
}

TEST_F(StealingTest, TheEntranceTakesLootOnlyWhenThereIsRoomAndFillsTheSecondFloorNext) {
  Start();
  while (PlayerHouse().FindFreeSlot()) Stock(PlayerHouse(), MimbletType::Toastle);
  const Ref<MimbletMonster> loot = StealOne()._mimbletMonster;
  Teleport(Bot().Home().GetCollectionTransform().Position());
  // The house is full, so walking in changes nothing and the player still carries the loot.
  EnterCollectZone();
  EXPECT_TRUE(PlayerAction().IsCarrying());

  PlayerHouse().UnlockFloor2();
  // The player is already in the zone when the floor opens, so it has to leave first for the
  // entrance to notice it again.
  Teleport(Bot().Home().GetPlayerPoint());
  EnterCollectZone();
  EXPECT_EQ(loot->slot, PlayerHouse().SecondFloor().floorSlots.front());
}

TEST_F(StealingTest, AnOfferThatHasGoneStaleIsRefusedAndEndsWithItsPad) {
  Start();
  // The mimblet is sold, carried off by another bot, or already put down in that bot's house. Bots
  // 3 and 4 do the taking while the visits go to bots 0, 1 and 2, so no bot robs itself.
  const std::function<void(Slot&)> waysToGo[] = {[](Slot& slot) { slot.Sell(); },
                                                 [](Slot& slot) { Bot(3)._botAction->StealMimblet(slot); },
                                                 [](Slot& slot) {
                                                   Bot(4)._botAction->StealMimblet(slot);
                                                   Bot(4)._botAction->PutDown(*Bot(4).Home().FindFreeSlot());
                                                 }};
  for (int bot = 0; const auto& go : waysToGo) {
    // The number goes up right after the visit, so the one printed on failure is one higher than
    // the bot visited.
    go(VisitOne(bot++));
    // The button must still be there and take the tap; it is the theft that is refused.
    ASSERT_TRUE(pilot->Tap(*Hud().stealMimbletBtn)) << bot;
    EXPECT_FALSE(PlayerAction().IsCarrying());
    EXPECT_EQ(PlayerAction()._IdleId, static_cast<int>(PlayerAnimType::Normal));
    EXPECT_TRUE(IsTownSound());
    Teleport(PlayerHouse().GetPlayerPoint());
  }
  // A refusal must leave nothing behind that would block the next real theft.
  StealOne();
}

TEST_F(StealingTest, AMimbletThatWasOnlyOfferedDoesNotComeAlongOrGetPutBack) {
  Start();
  Slot& slot = VisitOne();
  // The player stands on the pad but has not taken anything, so the zone has nothing to put down.
  PlayerHouse().OnTriggerCollectionZone();
  EXPECT_TRUE(Profile().mimbletInventory.empty());

  Bot(1)._botAction->StealMimblet(slot);
  // A trap sends back what the player carries. This mimblet is in the hands of a bot, so the state
  // of its slot must stay as it is.
  Root().PlayerTriggerBearTrap();
  EXPECT_EQ(slot._state, SlotState::Steal);
}

TEST_F(StealingTest, LootThatIsGrabbedDuringATripHomeStaysBehind) {
  Start();
  const Slot& slot = VisitOne();
  pilot->Hand().Press(Key::H);
  // The grab follows the call home at once, while the player is still on the way. After five
  // frames the player is home and the mimblet still in its slot.
  pilot->Hand().Press(Key::E);
  Step(5);
  ASSERT_TRUE(IsNear(Pilot::Position(), PlayerHouse().GetPlayerPoint(), 0.5f));
  EXPECT_TRUE(slot.IsOccupied());
}

TEST_F(StealingTest, EveryBlowSendsTheLootBackUnlessAShieldTakesIt) {
  Start();
  const std::function<void()> blows[] = {
      [] { Root().TakeDamageFromEnemy(Pilot::Position() - kForward, *Player()._controller, nullptr); },
      [] { Root().PlayerTriggerBearTrap(); }, [] { Root().PlayerTriggerSpikeTrap(); }};
  for (const auto& blow : blows) {
    const Slot& slot = StealOne();
    // One shield is enough for one blow: the first uses it up and the loot stays, the second sends
    // the loot back.
    Profile().boosterProfile.ChangeShield(1);
    blow();
    EXPECT_TRUE(PlayerAction().IsCarrying());
    EXPECT_FALSE(Hud().shieldInfo->IsActive());

    blow();
    EXPECT_FALSE(PlayerAction().IsCarrying());
    EXPECT_TRUE(slot.IsOccupied());
    EXPECT_TRUE(IsTownSound());
    // Blows throw or stun the player, so both must be over before the next round steals again.
    ASSERT_TRUE(StepUntil([] { return !PlayerAction()._IsHit && !PlayerAction()._IsStunned; }, 4));
    Teleport(PlayerHouse().GetPlayerPoint());
  }
}

}  // namespace
}  // namespace game
