/*
 * Checks that requests for advertisements and the no-ads offer are reported under the right names.
 * Both suites are tables: each row holds functions that bring the game to a certain point, and one
 * shared test body runs the row and compares what analytics recorded. For advertisements, a row
 * may change the game before launch, then reach a place, and Ask makes the one request that
 * counts. Events are cleared just before that, so whatever happened on the way does not matter.
 * For the offer, the events are compared from launch on, in order.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "game/ui/hud/info_panel.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/inventory/outfit_panel.h"
#include "game/ui/inventory/unlock_cells.h"
#include "game/ui/offers/ads_bonus_reward_panel.h"
#include "game/ui/offers/no_ads_panel.h"
#include "game/ui/offers/treasure_chest_panel.h"
#include "game/world/boosters/booster_reward.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/unlock_floor_reward.h"
#include "game/world/locks/lock_base.h"
#include "game/world/mimblets/mimblet_model.h"
#include "game/world/mimblets/spawn_mimblet_for_upgrade.h"
#include "game/world/pickups/progress_reward.h"
#include "game/world/pickups/treasure_chests.h"
#include "game/world/pickups/unlock_pickups.h"
#include "game/world/traps/trap_manager.h"
#include "game/world/traps/trap_reward.h"
#include "tests/game/progression/progression_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pair;

// Declared early because the functions in a row take the fixture as their parameter.
class PlacementsTest;

/// One way in which the game asks for an advertisement, with the name that analytics and the network know it
/// by.
struct Request {
  // Also the ending of the test's name, so it must be unique and hold nothing but letters, digits
  // and underscores.
  std::string name;
  std::string placement;
  AdFormat format = AdFormat::Rewarded;
  /// Changes the game before it is launched.
  std::function<void(PlacementsTest&)> prepare;
  /// Brings the game to where one more act of the player makes the request.
  std::function<bool(PlacementsTest&)> reach;
  /// The ring that the player fills, or else the button that the player taps. With neither, the game asks by
  /// itself.
  std::function<const ProgressReward*()> ring;
  // Like the ring, this is a function and not a pointer, since the rows are built before any game
  // runs and the object exists only after launch.
  std::function<const Component*()> button;
};

// GoogleTest finds this by argument type and prints the name on a failure, instead of the bytes of
// the row.
void PrintTo(const Request& request, std::ostream* out) { *out << request.name; }

/// The game, with videos that are always ready. Each row makes one request as a player would.
class PlacementsTest : public ProgressionTest, public testing::WithParamInterface<Request> {
 public:
  // A static member, so that the lambdas written inside it may use the protected parts of the
  // fixture.
  static std::vector<Request> Requests();

 protected:
  // In seconds. It replaces the game's own waits where a row would otherwise have to sit them out.
  static constexpr float kShortWait = 1;

  /// What the views of the full-screen formats report for each request that the ad manager let through.
  static std::vector<std::pair<std::string, std::string>> Passed() {
    // Pairs of event name and placement, in the order in which they were recorded. An event
    // without a placement leaves no pair.
    std::vector<std::pair<std::string, std::string>> passed;
    for (const standins::LocalAnalytics::Event& event : Online().analytics.recentEvents) {
      if (!event.name.ends_with("_PassedLogic")) continue;
      for (const AnalyticsParameter& parameter : event.parameters) {
        if (parameter.name == "placement")
          passed.emplace_back(event.name, std::get<std::string>(parameter.value));
      }
    }
    return passed;
  }

  static const char* PassedEventOf(AdFormat format) {
    return format == AdFormat::Interstitial ? "AdsInter_PassedLogic" : "AdsReward_PassedLogic";
  }

  /// The ring of the pickup of that kind on the map, if there is one.
  template <class Pickup, class Kind>
  static const ProgressReward* RingOf(Kind Pickup::*field, Kind kind) {
    // Pickups of one class differ in a single field, so the caller names that field and the value
    // wanted. For example, BoosterReward::boosterType with Shield skips a magic key and gives the
    // shield's ring.
    for (const Ref<Pickup>& pickup : Use<Scene>().FindAll<Pickup>()) {
      if ((*pickup).*field == kind) return pickup->progressReward.Get();
    }
    return nullptr;
  }

  static AdsBonusRewardPanel& AdBreak() { return *Ui().adsBonusRewardPanel; }
  // Rows hand this function itself to StepUntil, as they do Showcase: a null result means that it
  // has not appeared yet.
  static TreasureChestReward* Chest() { return Use<Scene>().Find<TreasureChestReward>(); }
  static MimbletModel* Showcase() { return Root()._spawnMimbletForUpgrade->CurrentModel(); }

  /// Stands in the ring, taps the button or waits, until the advertisement covers the game. The player is put
  /// down in the ring, since a walk there could cross the ring of another pickup.
  [[nodiscard]] bool Ask(const Request& request) {
    if (request.ring) {
      // A missing ring or button ends the attempt here, before it is dereferenced, and the test
      // reports a failed request.
      if (!request.ring()) return false;
      Teleport(*request.ring());
    } else if (request.button && !(request.button() && pilot->Tap(*request.button()))) {
      return false;
    }
    return StepUntil([] { return Pilot::Sheet() != nullptr; }, 10);
  }

  void ShortenAdBreaks() {
    hasAdBreaks = true;
    // This replaces the whole function, as OnlyChest does, so a row can use just one of them, and
    // only before the launch.
    options.alterData = [](GameData& data) { data.gameConfig.interStartTime = kShortWait; };
  }
  void OnlyChest(RawTreasure chest) {
    options.alterData = [chest](GameData& data) {
      data.gameConfig.timeActiveChest = kShortWait;
      // With a single entry in the table, whatever chest appears is the one that the row asks for.
      data.rawTreasureData.rawTreasures = {chest};
    };
  }
  // Taps the tab only once the panel has opened, because the tab's button lies inside it.
  [[nodiscard]] bool OpenInventoryTab(const Ref<Button>& tab) {
    return pilot->Open(*Hud().btnInventory, *Ui().inventoryPanel) && pilot->Tap(*tab);
  }
};

std::vector<Request> PlacementsTest::Requests() {
  using Test = PlacementsTest;
  return {
      {.name = "ShieldPickup",
       .placement = "watch_ads_booster_Shield",
       .prepare =
           [](Test& test) {
             // The shield does not have to be there at launch, so the row shortens the spawn time
             // and then waits for its ring. The magic key below has no such step: its ring must
             // already be on the map.
             test.options.alterData = [](GameData& data) { data.gameConfig.timeSpawnBooster = kShortWait; };
           },
       .reach =
           [](Test& test) {
             return test.StepUntil([] { return RingOf(&BoosterReward::boosterType, BoosterType::Shield); });
           },
       .ring = [] { return RingOf(&BoosterReward::boosterType, BoosterType::Shield); }},
      {.name = "MagicKeyPickup",
       .placement = "watch_ads_booster_MagicKey",
       .ring = [] { return RingOf(&BoosterReward::boosterType, BoosterType::MagicKey); }},
      {.name = "LongHouseLock",
       .placement = "watch_ads_lock_house",
       .ring = [] { return PlayerHouse().GroundFloor().lockBaseReward->progressReward.Get(); }},
      {.name = "SecondFloor",
       .placement = "unlock_floor_2",
       .ring = [] { return PlayerHouse().unlockFloorReward->progressReward.Get(); }},
      {.name = "ChestOnTheMap",
       .placement = "watch_ads_treasureChest",
       .prepare =
           [](Test& test) {
             // A chest that opens for a video, so its ring makes the request. The free chest in
             // the next row opens without one, which leaves the panel's double claim as the only
             // request.
             test.OnlyChest({.ChestType = ChestType::Golden, .UnlockType = UnlockType::Video, .DropRate = 1});
           },
       .reach = [](Test& test) { return test.StepUntil(Chest); },
       .ring = [] { return Chest()->progressReward.Get(); }},
      {.name = "ChestPanelDoubleClaim",
       .placement = "watch_ads_treasureChest",
       .prepare =
           [](Test& test) {
             test.OnlyChest({.ChestType = ChestType::Silver, .UnlockType = UnlockType::Free, .DropRate = 1});
           },
       .reach =
           [](Test& test) {
             // The player walks to the chest instead of being put there, and stops when the panel
             // shows.
             return test.StepUntil(Chest) && test.pilot->Follow(Chest()->Object(), [] {
               return Ui().treasureChestPanel->IsVisible();
             });
           },
       .button = [] { return Ui().treasureChestPanel->claimX2.Get(); }},
      {.name = "UpgradeShowcase",
       .placement = "watch_ads_mimbletMosspuff",
       .prepare =
           [](Test& test) {
             test.options.alterData = [](GameData& data) {
               data.gameConfig.timeSpawnMimbletUpgrade = kShortWait;
               // The only upgrade on offer, so the showcase must hold a Mosspuff, the name with
               // which the expected placement ends.
               data.rawUpgradeData.rawUpgrades = {{.BaseLevel = 1,
                                                   .RequireCash = 1000,
                                                   .MimbletType = MimbletType::Mosspuff,
                                                   .RequireMimbletQty = 1}};
             };
           },
       .reach = [](Test& test) { return test.StepUntil(Showcase); },
       .ring = [] { return Showcase()->progressReward.Get(); }},
      {.name = "OutfitPickup",
       .placement = "watch_ads_skin_Adventurer",
       .ring = [] { return RingOf(&SkinOnMap::characterType, CharacterType::Adventurer); }},
      {.name = "OutfitShop",
       .placement = "watch_ads_skin_Kitty",
       .reach = [](Test& test) { return test.pilot->Open(*Ui().infoPanel->btnOutFit, *Ui().outfitPanel); },
       .button = [] { return Pool().slotOutfitPool[CharacterType::Kitty].slotButton.Get(); }},
      {.name = "TrapPickup",
       .placement = "watch_ads_trap_GunTurret",
       .reach =
           [](Test&) {
             // Spawned directly, so the row depends neither on a timer nor on which trap would
             // come up.
             Root()._trapManager->Spawn(WeaponType::GunTurret);
             return true;
           },
       .ring = [] { return RingOf(&TrapReward::weaponType, WeaponType::GunTurret); }},
      {.name = "PetPickup",
       .placement = "watch_ads_pet_FlamingCorgy",
       .ring = [] { return RingOf(&PetRewardOnMap::petType, PetType::FlamingCorgy); }},
      {.name = "PetInTheInventory",
       .placement = "watch_ads_pet_Mossbeak",
       .reach = [](Test& test) { return test.OpenInventoryTab(Ui().inventoryPanel->btnPet); },
       .button = [] { return Pool().slotPetPool[PetType::Mossbeak].slotButton.Get(); }},
      {.name = "VehiclePickup",
       .placement = "watch_ads_vehicle_MagicBroom",
       .ring = [] { return RingOf(&VehicleOnMap::vehicleType, VehicleType::MagicBroom); }},
      {.name = "VehicleInTheInventory",
       .placement = "watch_ads_vehicle_FlyingCarpet",
       .reach = [](Test& test) { return test.OpenInventoryTab(Ui().inventoryPanel->btnVehicle); },
       .button = [] { return Pool().slotVehiclePool[VehicleType::FlyingCarpet].slotButton.Get(); }},
      {.name = "DoubleGoldButton",
       .placement = "ads_x2gold",
       .button = [] { return Hud().btnBonusGold.Get(); }},
      {.name = "FreezeButton",
       .placement = "ads_freeze_ai",
       .button = [] { return Hud().btnFreezeAI.Get(); }},
      {.name = "AdBreakBoardVideo",
       .placement = "ads_remove_ads",
       .prepare = [](Test& test) { test.ShortenAdBreaks(); },
       .reach =
           [](Test& test) {
             // The break may show an interstitial before its award. If so, it is closed first, and
             // its event is dropped when the test clears the list. The tap then opens the board
             // with the video button.
             const auto isAward = [] { return AdBreak().IsVisible() && AdBreak().takeReward->IsActive(); };
             return test.StepUntil([&] { return isAward() || Pilot::Sheet(); }) &&
                    (isAward() || test.pilot->CloseAd()) && test.StepUntil(isAward) &&
                    test.pilot->Tap(*AdBreak().btnRemoveAds);
           },
       .button = [] { return AdBreak().btnWatchVideo.Get(); }},
      {.name = "AdBreakTimer",
       .placement = "ads_break",
       .format = AdFormat::Interstitial,
       .prepare = [](Test& test) { test.ShortenAdBreaks(); }},
  };
}

TEST_P(PlacementsTest, EachRequestReachesTheAdManagerAndTheNetworkUnderItsOwnName) {
  const Request& request = GetParam();
  // This must come before Start, because game data and options are read at launch.
  if (request.prepare) request.prepare(*this);
  Start();
  if (request.reach) {
    ASSERT_TRUE(request.reach(*this));
  }
  // Cleared after the way there, so that the match below allows exactly one request, with the
  // right event and placement.
  Online().analytics.recentEvents.clear();
  ASSERT_TRUE(Ask(request));
  EXPECT_THAT(Passed(), ElementsAre(Pair(PassedEventOf(request.format), request.placement)));
  ASSERT_TRUE(pilot->CloseAd());
  // The network is told the placement of a video only.
  const bool isVideo = request.format == AdFormat::Rewarded;
  // An interstitial therefore expects an empty placement here, although analytics did receive its
  // name above.
  EXPECT_EQ(Online().ads.RecordOf(request.format).lastImpression.placement, isVideo ? request.placement : "");
}

INSTANTIATE_TEST_SUITE_P(Placements, PlacementsTest, testing::ValuesIn(PlacementsTest::Requests()),
                         [](const auto& info) { return info.param.name; });

class BuyNoAdsTest;

/// One way through the no-ads offer, and the results that analytics must hear, in order.
struct OfferPath {
  std::string name;
  // The values of the result parameter, one for each event expected.
  std::vector<std::string> results;
  // False if a step on the way could not be done, which fails the test before any event is
  // compared.
  std::function<bool(BuyNoAdsTest&)> take;
};

void PrintTo(const OfferPath& path, std::ostream* out) { *out << path.name; }

class BuyNoAdsTest : public ProgressionTest, public testing::WithParamInterface<OfferPath> {
 public:
  static std::vector<OfferPath> Paths();

 protected:
  static NoAdsPanel& Offer() { return *Ui().noAdsPanel; }

  // Opening the offer from its button is what reports the click with which each row begins.
  [[nodiscard]] bool OpenOffer() { return pilot->Open(*Hud().btnRemoveAds, Offer()); }
};

std::vector<OfferPath> BuyNoAdsTest::Paths() {
  using Test = BuyNoAdsTest;
  // The first row stops with the offer still open, so nothing but the click may be heard. The
  // other two go on to an answer.
  return {
      {.name = "Open", .results = {"click"}, .take = [](Test& test) { return test.OpenOffer(); }},
      {.name = "Decline",
       .results = {"click", "nothanks"},
       .take =
           [](Test& test) {
             // Waits for the panel to go, so that the refusal has been dealt with before the
             // events are read.
             return test.OpenOffer() && test.pilot->Tap(Offer().Object().Child("NoThanks")) &&
                    test.StepUntil([] { return !Offer().IsVisible(); });
           }},
      {.name = "Buy",
       .results = {"click", "success"},
       .take =
           [](Test& test) {
             // The tap on Buy only brings up the store's sheet. The purchase is confirmed there
             // and counts once the profile has it.
             return test.OpenOffer() && test.pilot->Tap(Offer().Object().Child("Buy")) &&
                    test.pilot->TapOnSheet("StoreBuy") &&
                    test.StepUntil([] { return Profile().IsRemoveAds; });
           }},
  };
}

TEST_P(BuyNoAdsTest, EachWayThroughTheOfferReportsItsResults) {
  const OfferPath& path = GetParam();
  Start();
  ASSERT_TRUE(path.take(*this));
  // Each event as its parameters, so that a second one would show.
  std::vector<std::string> heard;
  for (const standins::LocalAnalytics::Event& event : Online().analytics.recentEvents) {
    if (event.name != "buy_noads") continue;
    std::string parameters;
    for (const AnalyticsParameter& parameter : event.parameters) {
      // Values have different types, so each is written as text. A click becomes "result=click;",
      // and an additional parameter would lengthen the string and break the match.
      std::visit([&](const auto& value) { parameters += fmt::format("{}={};", parameter.name, value); },
                 parameter.value);
    }
    heard.push_back(parameters);
  }
  std::vector<std::string> expected;
  for (const std::string& result : path.results) expected.push_back(fmt::format("result={};", result));
  // Compares number and order as well, so a result that is reported twice fails.
  EXPECT_THAT(heard, ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Offer, BuyNoAdsTest, testing::ValuesIn(BuyNoAdsTest::Paths()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
