/*
 * Photographs the game from the profile that PrepareLateGame sets up: the pets, a full house on
 * both floors, the upgrade panel, the collection and four rides. The profile is filled before
 * Begin, while the leg still stands at the loading scene. The steps that open a panel clear the
 * screen before they hand over, because the next one walks or taps a button of the HUD.
 */
#include "engine/ui/button.h"
#include "game/data/object_pool.h"
#include "game/ui/collection/collection_panel.h"
#include "game/ui/collection/slot_collection.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/inventory/unlock_cells.h"
#include "game/ui/notices/toasts.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/upgrade/upgrade_panel.h"
#include "game/world/game_controller.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot.h"
#include "game/world/houses/slot_triggers.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "tools/playtest/tour/leg.h"

namespace playtest {
namespace {

constexpr std::pair<VehicleType, const char*> kRides[]{{VehicleType::FlyingCarpet, "flying-carpet"},
                                                       {VehicleType::CandyCar, "candy-car"},
                                                       {VehicleType::MagicBroom, "magic-broom"},
                                                       {VehicleType::BlackDragon, "black-dragon"}};

// The mean of the slot buttons' positions: buttons at x 2, 4 and 9 give x 5. The floor must have
// at least one slot, as the sum is divided by their number.
Vec3 MiddleOf(const FloorManager& floor) {
  Vec3 sum{0};
  for (const Ref<Slot>& slot : floor.floorSlots) sum += slot->_slotButton->Object().Position();
  return sum / static_cast<float>(floor.floorSlots.size());
}

void WishForOneMore(Leg& leg) {
  leg.Persist([&] {
    // NearestOnRoad already insists on a mimblet that is for sale, so this condition accepts
    // whichever is nearest, affordable or not.
    leg.Meet(&MimbletMonster::IsForSale);
    Must(leg.pilot.Tap(*Hud().buyMimbletBtn));
  });
  leg.PhotoOf(*Ui().noEmptySlotPanel, "toast-house-full");
}

void InspectTheHouse(Leg& leg) {
  const House& house = PlayerHouse();
  Must(leg.pilot.LockHouse());
  const Vec3 hall = MiddleOf(house.GroundFloor());
  Must(leg.pilot.WalkTo(hall + house.Object().Forward() * 5.5f));
  leg.AimAt(hall);
  leg.PhotoAfter(1, "full-house");
  const Vec3 attic = MiddleOf(house.SecondFloor());
  // Stands on the other side of the middle than in the hall, so this picture looks along the
  // house's forward direction and the one below looks against it.
  Must(leg.pilot.WalkTo(attic - house.Object().Forward() * 4.0f));
  leg.AimAt(attic);
  leg.PhotoAfter(1, "full-house-upstairs");
}

void TurnAModel(Leg& leg) {
  const CollectionPanel& book = *Ui().collectionPanel;
  // The golden tab is opened first because the slot tapped next is that of a golden mimblet.
  Must(leg.pilot.Open(*Hud().btnCollection, book) && leg.pilot.Tap(*book.btnGolden));
  Must(leg.pilot.Tap(*Pool().slotCollectionPool[MimbletType::Teapotamus_Golden].slotButton));
  const Vec2 screen = Use<Screen>().Size();
  // A level drag over 8% of the width: on a screen of 1000 by 600, from (200, 300) to (280, 300).
  leg.pilot.Hand().Drag(screen * Vec2(0.2f, 0.5f), screen * Vec2(0.28f, 0.5f));
  leg.PhotoAfter(0.4, "book-with-a-turned-model");
  Must(leg.pilot.ClearScreen());
}

void Ride(Leg& leg, VehicleType vehicle, std::string_view name) {
  const InventoryPanel& inventory = *Ui().inventoryPanel;
  Must(leg.pilot.WalkTo(PlayerHouse().GetPlayerPoint() + PlayerHouse().Object().Forward() * 3.5f));
  leg.AwaitQuiet();
  Must(leg.pilot.Open(*Hud().btnInventory, inventory) && leg.pilot.Tap(*inventory.btnVehicle));
  Must(leg.pilot.Tap(*Pool().slotVehiclePool[vehicle].slotButton));
  // Taken on one ride alone, so the album gets a single picture of the inventory in this state.
  if (vehicle == VehicleType::BlackDragon) leg.PhotoAfter(1.5, "inventory-while-riding");
  // Checks the profile as well, since a tap that went through does not prove that the vehicle was
  // equipped.
  Must(leg.pilot.ClearScreen() && Profile().inventoryProfile.vehicleEquip == vehicle);

  // Along the road, and toward the camera.
  constexpr int kFrames = 40;
  const Vec3 way = PlayerHouse().Object().Right();
  // Looks against the direction of travel, then 40 degrees on: riding along heading 90, the camera
  // looks along 310.
  leg.Aim(Heading(-way) + 40);
  for (int frame = 0; frame < kFrames; ++frame) leg.pilot.Push(way);
  // No further steps are run after the last push, so that the vehicle is caught on its way.
  leg.Photo(fmt::format("riding-the-{}", name));
}

}  // namespace

void TourLateGame(Leg& leg) {
  PrepareLateGame(Profile());
  leg.Begin();
  leg.AimAtFace();
  leg.Photo("three-pets");
  WishForOneMore(leg);
  InspectTheHouse(leg);

  Must(leg.pilot.GoHome());

  Must(leg.pilot.Open(*Hud().btnUpgrade, *Ui().upgradePanel));
  leg.Photo("upgrade-top-level");
  Must(leg.pilot.ClearScreen());
  TurnAModel(leg);
  for (const auto& [vehicle, name] : kRides) Ride(leg, vehicle, name);
}

}  // namespace playtest
