/*
 * Plays against the bots. TourRaid robs a neighbour, finds a locked house, trades blows and uses
 * the boosters; the parts that hang on what bots do are repeated one by one through Persist, so a
 * spoilt fight does not undo the theft. TourDefence stays in the player's own house, waits for the
 * warning, then locks up, lays traps and waits for the turret to fire. Nearness is measured from
 * the player, so the chosen bot or house can change as the player moves.
 */
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/player/third_person_action.h"
#include "game/ui/hud/button_weapon.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/notices/warning_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/houses/slot.h"
#include "game/world/houses/slot_triggers.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/traps/gun_turret.h"
#include "game/world/traps/trap_stock.h"
#include "tools/playtest/tour/leg.h"

namespace playtest {
namespace {

/// Time for the bots to get round to anything that they do by themselves.
constexpr double kPatience = 600;

float GapTo(const Component& other) { return Distance(Pilot::Position(), other.Object().Position()); }

Vec3 DoorOf(const House& house) { return house.GetCollectionTransform().Position(); }

/// Of the bots whose houses `isWanted` accepts, the one who lives nearest; or null.
BotController* Neighbour(const std::function<bool(const House&)>& isWanted) {
  // Compares the distances to the homes, not to the bots, who may be anywhere. Null doubles as the
  // sign to keep waiting in StepUntil.
  BotController* nearest = nullptr;
  for (const Ref<BotController>& bot : Houses().botLists) {
    if (!isWanted(bot->Home())) continue;
    if (!nearest || GapTo(bot->Home()) < GapTo(nearest->Home())) nearest = bot.Get();
  }
  return nearest;
}

BotController& NearestBot() {
  // Needs at least one bot in the list, as the result is dereferenced without a check.
  return **std::ranges::min_element(Houses().botLists, {}, [](const auto& bot) { return GapTo(*bot); });
}

void StealFromANeighbour(Leg& leg) {
  const auto isOpen = [](const House& house) { return house.IsUnlocked() && house.HasMimblet(); };
  Must(leg.run.StepUntil([&] { return Neighbour(isOpen); }, kPatience));
  // The game does not step between the wait and this second search, so it finds the same house and
  // cannot return null.
  const House& house = Neighbour(isOpen)->Home();
  const auto& slots = house.GroundFloor().floorSlots;
  const Slot& slot = **std::ranges::find_if(slots, [](const auto& each) { return each->IsOccupied(); });
  Must(leg.pilot.StepOn(slot));
  leg.AimAt(slot.Object().Position(), 30);
  leg.Photo("theft-offer");
  Must(leg.pilot.Steal(slot));
  // Leaves by the front of the robbed house first, and looks from there toward the player's own
  // door.
  Must(leg.pilot.WalkTo(house.GetPlayerPoint()));
  leg.AimAt(DoorOf(PlayerHouse()), 32);
  leg.Photo("theft-with-guide-arrow");
  leg.AimAtFace();
  leg.Photo("carrying");
  Must(leg.pilot.CarryHome());
}

void FindALockedHouse(Leg& leg) {
  const auto isLocked = [](const House& house) { return !house.IsUnlocked(); };
  Must(leg.run.StepUntil([&] { return Neighbour(isLocked); }, kPatience));
  const House& house = Neighbour(isLocked)->Home();
  Must(leg.pilot.WalkTo(house.GetPlayerPoint()));
  // Comes from the point in front of the house, so the door is approached from outside, and stops
  // nine units short of it.
  leg.WalkUpTo(DoorOf(house), 9);
  leg.AimAt(DoorOf(house), 10);
  // The owner may have opened up during the walk. The check comes before the picture, and a
  // failure makes Persist look for another locked house.
  Must(isLocked(house));
  leg.Photo("locked-house");
}

/// Whether the camera sees the player and the bot side by side, with no wall pressing it close.
bool IsBeside(const BotController& bot) {
  const SceneObject& camera = Camera::Main()->Object();
  const Vec3 way = Normalized(Flat(bot.Object().Position() - Pilot::Position()));
  // The dot product is 1 or -1 when the bot is straight to one side of the player and 0 when it is
  // in line with the view, so 0.6 allows about 53 degrees off the sideways direction. A wall that
  // pushes the camera in brings it within seven units, which is refused.
  return std::abs(Dot(way, camera.Right())) > 0.6f && Distance(camera.Position(), Pilot::Position()) > 7;
}

/// A bot that is followed about turns on the player sooner or later.
void ProvokeABot(Leg& leg) {
  const auto isStruck = [] { return PlayerAction()._IsHit; };
  // Lets an earlier blow wear off, so that the wait below ends with a new one.
  Must(leg.run.StepUntil(std::not_fn(isStruck)));
  // The nearest bot is looked up again after the blow, because another may have come closer during
  // the chase, and it is that one which the picture must show.
  Must(leg.pilot.Follow(NearestBot().Object(), isStruck, kPatience) && IsBeside(NearestBot()));
  leg.PhotoAfter(0.1, "struck-by-a-bot");
}

void StrikeBack(Leg& leg) {
  BotController& bot = NearestBot();
  // A bot in the middle of its own attack is waited out before the player strikes.
  Must(leg.run.StepUntil([&] { return !bot.IsHitAttack(); }) && leg.pilot.Strike(bot) && IsBeside(bot));
  leg.PhotoAfter(0.05, "striking-back");
}

void UseBoosters(Leg& leg) {
  Must(leg.pilot.GoHome());
  leg.AwaitQuiet();
  leg.AimAtFace();
  Must(leg.pilot.Tap(*Hud().btnBonusGold) && leg.pilot.WatchAd());
  leg.PhotoAfter(1.5, "booster-double-gold");
  Must(leg.pilot.Tap(*Hud().btnFreezeAI) && leg.pilot.WatchAd());
  leg.PhotoAfter(0.3, "booster-freeze");
  const BotController& bot = NearestBot();
  // The bot is chosen once and kept, so the walk has one goal even if another bot turns out to be
  // closer on the way.
  Must(leg.pilot.Follow(bot.Object(), [&] { return GapTo(bot) < 3; }));
  leg.AimAt(bot.Object().Position(), 80);
  leg.Photo("frozen-bot");
}

void Place(Leg& leg, WeaponType trap, Vec3 from) {
  Must(leg.pilot.WalkTo(from) && leg.pilot.Wield(trap) && leg.pilot.Tap(*Hud().buttonWeapon->btnUseWeapon));
  // Makes sure that the tap really laid the trap. TourDefence places one of each type, so a list
  // that is not empty can only mean this one.
  Must(!TrapStock::Placed(trap).empty());
}

/// A point in the player's hall: so far in from the door, and so far to the side.
Vec3 InHall(float depth, float side) {
  // The offset is given in the house's own axes and turned with it: InHall(5, -2) is (-2, 0, -5)
  // before the rotation. Depth counts against the house's forward direction.
  return PlayerHouse().Object().Position() + PlayerHouse().Object().Rotation() * Vec3(side, 0, -depth);
}

}  // namespace

void TourRaid(Leg& leg) {
  PrepareEarlyGame(Profile());
  leg.Begin();
  leg.run.StepSeconds(5);
  leg.Persist([&] { StealFromANeighbour(leg); });
  leg.Persist([&] { FindALockedHouse(leg); });
  leg.Persist([&] { ProvokeABot(leg); });
  leg.Persist([&] { StrikeBack(leg); });
  UseBoosters(leg);
}

void TourDefence(Leg& leg) {
  PrepareEarlyGame(Profile());
  InventoryProfiles& inventory = Profile().inventoryProfile;
  inventory.bearTrap = inventory.spikeTrap = inventory.gunTurret = 2;
  Profile().boosterProfile.shield = 3;
  Profile().boosterProfile.magicKey = 1;
  leg.Begin();
  leg.AimAtFace();
  leg.Photo("booster-shield");

  // Waits deep in the hall, facing the door, with the house not yet locked by this leg.
  Must(leg.pilot.WalkTo(InHall(15, 0)));
  leg.AimAt(InHall(0, 0));
  Must(leg.run.StepUntil([] { return Ui().warningPanel->IsVisible(); }, kPatience));
  leg.PhotoAfter(0.4, "warning-banner");

  Must(leg.pilot.LockHouse());
  Place(leg, WeaponType::SpikeTrap, InHall(5, -2));
  Place(leg, WeaponType::BearTrap, InHall(5, 1));
  Place(leg, WeaponType::GunTurret, InHall(8, 2));
  // The traps lie at depths 5, 5 and 8, so from depth 10 they are between the player and the door,
  // and the camera sees them with the lock behind.
  Must(leg.pilot.WalkTo(InHall(10, -3)));
  leg.AimAt(InHall(0, -3));
  leg.Photo("traps-behind-the-lock");

  const auto isFiring = [] {
    // Bullets of other houses' turrets do not count.
    return std::ranges::any_of(Use<Scene>().FindAll<Bullet>(),
                               [](const auto& bullet) { return bullet->houseId == Config().playerHouseId; });
  };
  Must(leg.run.StepUntil(isFiring, kPatience));
  leg.PhotoAfter(0.065, "turret-firing");
}

}  // namespace playtest
