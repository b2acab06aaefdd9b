/*
 * Earns what the early game gives away. TourRewards takes the gift, the showcase, the house
 * upgrade, the second floor and two chests in one run; the showcase has to precede the upgrade,
 * because it supplies the kind that the profile lacks. TourUnlocks wins an outfit, a pet and a
 * vehicle from their stands through one template. Offers are first viewed from outside their ring
 * with LookOver, and those that cost videos are then worked off by Leg::Earn.
 */
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/data/unlockables.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/notices/rating.h"
#include "game/ui/offers/treasure_chest_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/upgrade/upgrade_panel.h"
#include "game/world/game_controller.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot.h"
#include "game/world/houses/slot_triggers.h"
#include "game/world/houses/unlock_floor_reward.h"
#include "game/world/mimblets/mimblet_model.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/spawn_mimblet_for_upgrade.h"
#include "game/world/pickups/treasure_chests.h"
#include "game/world/pickups/unlock_pickups.h"
#include "tools/playtest/tour/leg.h"

namespace playtest {
namespace {

/// In place of the minutes that the game waits before an offer.
constexpr int kShortWait = 2;
/// Near enough to see a pickup, and clear of its ring.
constexpr float kViewingDistance = 5;

// Stops five units short, so that the picture is taken before the offer's ring starts to fill, and
// looks 40 degrees past the thing to keep the player from covering it.
void LookOver(Leg& leg, const Component& thing, std::string_view name) {
  leg.WalkUpTo(thing.Object().Position(), kViewingDistance);
  leg.AimAt(thing.Object().Position(), 40);
  leg.Photo(name);
}

void TakeTheGift(Leg& leg) {
  const auto mimblets = Use<Scene>().FindAll<MimbletMonster>();
  // The gift is an ordinary MimbletMonster told apart by this flag, and it must already be in the
  // scene when the search runs.
  const auto gift = std::ranges::find_if(mimblets, [](const auto& each) { return each->isRate; });
  Must(gift != mimblets.end());
  LookOver(leg, **gift, "gift");
  Must(leg.pilot.Buy(**gift));
  leg.PhotoOf(*Ui().rating, "rating");
  // The tap goes to the parent of the last star in the list, not to the star itself.
  Must(leg.pilot.Tap(*Ui().rating->star.back()->Parent()));
  leg.PhotoOfSheet("review");
  Must(leg.pilot.TapOnSheet("ReviewSubmit") && leg.pilot.ClearScreen());
}

void EarnTheShowcase(Leg& leg) {
  const MimbletModel& model = Must(Root()._spawnMimbletForUpgrade->CurrentModel());
  // Copied before the videos are watched, because the model is no longer the current one once it
  // has been earned, and the last wait still needs its type.
  const MimbletType kind = model.type;
  LookOver(leg, model, "showcase");
  leg.Earn(*model.progressReward, [] { return !Root()._spawnMimbletForUpgrade->CurrentModel(); });
  // The showcase can end before the mimblet counts as collected, so the upgrade must not be tried
  // until this holds.
  Must(leg.run.StepUntil([=] { return Profile().HasCollected(kind); }, 30));
}

void UpgradeTheHouse(Leg& leg) {
  const UpgradePanel& panel = *Ui().upgradePanel;
  Must(leg.pilot.Open(*Hud().btnUpgrade, panel));
  leg.PhotoAfter(2, "upgrade-ready");
  // The level is read right after the tap, so an upgrade that is refused fails here and not at the
  // next offer.
  Must(leg.pilot.Tap(*panel.btnUpgrade) && Profile().upgradeBaseLevelProfiles.houseLevel == 2);
  Must(leg.pilot.ClearScreen());
}

void OpenTheSecondFloor(Leg& leg) {
  const House& house = PlayerHouse();
  LookOver(leg, *house.unlockFloorReward, "second-floor-offer");
  leg.Earn(*house.unlockFloorReward->progressReward, [&] { return house.SecondFloor().isUnlocked; });
  // Going to a slot of the new floor takes the player up there, from where the picture looks back
  // toward the point in front of the house.
  Must(leg.pilot.StepOn(*house.SecondFloor().floorSlots.back()));
  leg.AimAt(house.GetPlayerPoint());
  leg.Photo("second-floor");
}

TreasureChestReward& AwaitChest(Leg& leg, UnlockType unlock) {
  Must(leg.run.StepUntil([] { return Use<Scene>().Find<TreasureChestReward>(); }));
  TreasureChestReward& chest = *Use<Scene>().Find<TreasureChestReward>();
  // A chest of the other kind stops the leg here, since the steps that follow suit just the kind
  // that was asked for.
  Must(chest.chest.UnlockType == unlock);
  return chest;
}

void OpenBothChests(Leg& leg) {
  const TreasureChestPanel& panel = *Ui().treasureChestPanel;
  const TreasureChestReward& free = AwaitChest(leg, UnlockType::Free);
  LookOver(leg, free, "free-chest");
  // Following may be cut short by the very panel that it is meant to bring up, so a failed walk
  // still counts when the panel is showing.
  Must(leg.pilot.Follow(free.Object(), [&] { return panel.IsVisible() || !free.IsLive(); }) ||
       panel.IsVisible());
  leg.PhotoOf(panel, "chest-reward");
  Must(leg.pilot.Close(panel));

  const TreasureChestReward& locked = AwaitChest(leg, UnlockType::Video);
  LookOver(leg, locked, "video-chest");
  leg.Earn(*locked.progressReward, [&] { return panel.IsVisible(); });
  // The doubled claim costs a video of its own, on top of those that opened the chest.
  Must(leg.pilot.Tap(*panel.claimX2) && leg.pilot.WatchAd() && leg.pilot.ClearScreen());
}

/// Walks to the nearest of the stands, and watches videos there until what it shows is the player's.
template <class Stand, class Kind>
void UnlockNearest(Leg& leg, std::vector<Ref<Stand>> stands, Kind Stand::*kind, std::string_view name) {
  // Measured from where the player stands now. There must be at least one stand, as the result is
  // dereferenced at once.
  const Stand& stand = **std::ranges::min_element(
      stands, {}, [](const auto& each) { return Distance(each->Object().Position(), Pilot::Position()); });
  LookOver(leg, stand, fmt::format("{}-on-its-stand", name));
  // The member pointer picks the field that says what the stand shows, so the same steps serve for
  // outfits, pets and vehicles.
  leg.Earn(*stand.progressReward, [&] { return IsUnlocked(stand.*kind); });
  leg.AimAtFace();
  leg.PhotoAfter(1.5, fmt::format("{}-unlocked", name));
}

}  // namespace

void TourRewards(Leg& leg) {
  PrepareEarlyGame(Profile());
  // The first upgrade then lacks one kind, which the showcase offers.
  Profile().AddMimbletInventory(Game().rawUpgradeData.rawUpgrades.front().MimbletType);
  // Shortened just for the time that Begin takes, in which the first showcase can appear. The
  // usual wait is put back afterwards, while the two waits set below stay short for the whole leg.
  const float usualShowcaseWait = std::exchange(Config().timeSpawnMimbletUpgrade, kShortWait);
  Config().timeSpawnMimbletAtHouse = Config().timeActiveChest = kShortWait;
  // The first chest is a free one whatever the odds are.
  for (RawTreasure& row : Game().rawTreasureData.rawTreasures) {
    // With the free rows at zero, the chest after the first is drawn from the others, and
    // OpenBothChests counts on a video chest there.
    if (row.UnlockType == UnlockType::Free) row.DropRate = 0;
  }
  leg.Begin();
  Config().timeSpawnMimbletUpgrade = usualShowcaseWait;

  TakeTheGift(leg);
  EarnTheShowcase(leg);
  UpgradeTheHouse(leg);
  OpenTheSecondFloor(leg);
  OpenBothChests(leg);
}

void TourUnlocks(Leg& leg) {
  PrepareEarlyGame(Profile());
  // Set before Begin, while the profile can still be changed for the game about to be entered.
  Profile().avaPlayer = static_cast<int>(SexType::Woman);
  Profile().outfitProfile.skinEquip = CharacterType::GirlDefault;
  leg.Begin();
  // Each call starts where the one before it ended, so changing the order can change which stand
  // is the nearest.
  UnlockNearest(leg, Root()._skinManager->skinOnMaps, &SkinOnMap::characterType, "outfit");
  UnlockNearest(leg, Root()._petManager->petOnMaps, &PetRewardOnMap::petType, "pet");
  UnlockNearest(leg, Root()._vehicleManager->vehicleOnMaps, &VehicleOnMap::vehicleType, "vehicle");
}

}  // namespace playtest
