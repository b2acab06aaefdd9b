/*
 * Starts the game on damaged save files and checks that it keeps what is still readable, bounds
 * what is extreme and remains playable. Set-up plays a real game, quits it and keeps the saved
 * text as the good copy. Each test derives its damage from that copy, either on the raw text or
 * value by value, and starts a new run on the result. Most then finish with the same tour through
 * the screens and a round of earning gold.
 */
#include <climits>
#include <filesystem>
#include <sstream>

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/characters/companions/pet_controller.h"
#include "game/data/profile/player_pref_key.h"
#include "game/leaderboard/leader_board_panel.h"
#include "game/ui/collection/collection_panel.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/hud/info_panel.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/inventory/outfit_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/upgrade/upgrade_panel.h"
#include "game/world/game_controller.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/traps/ground_traps.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using namespace PlayerPrefKey;

// The keys are grouped by the format of their text: lists of kinds parted by commas, positions as
// triples parted by semicolons, and pairs of kind and count parted by semicolons. The damage
// written for a group has to keep to its format, so that it gets past the splitting and tests the
// values.
constexpr std::array kLists{MIMBLETT_IN_HOUSE, MIMBLETT_UNLOCK,  PET_UNLOCKED,
                            PET_USE,           VEHICLE_UNLOCKED, SKIN_UNLOCKED};
constexpr std::array kPlaces{BEAR_TRAP_USED, SPIKE_TRAP_USED, GUN_TURRET_USED};
constexpr std::array kVideoCounts{PET_INFO_REWARDS, VEHICLE_INFO_REWARDS, SKIN_INFO_REWARDS};

std::string Repeated(std::string_view piece, int count) {
  std::string text;
  while (count-- > 0) text += piece;
  return text;
}

/// Damages the file of a real game, and starts the next one on it.
class DamagedSaveTest : public GameTest {
 protected:
  static constexpr int kGold = 4321;
  static constexpr MimbletType kTenant = MimbletType::Capnap;

  void SetUp() override {
    Start();
    Stock(PlayerHouse(), kTenant);
    Profile().Gold = kGold;
    // Quitting comes before reading, since the copy is meant to hold the state that the finished
    // run has saved.
    run->Quit();
    _goodText = folder.Read("save.json");
  }

  /// With no earlier save to fall back on.
  void StartOn(std::string_view text) {
    // The old run has to end before the files are touched, so that nothing it still writes can
    // replace the damaged text.
    if (run->IsInGame()) run->Kill();
    std::filesystem::remove(folder.PathOf("save.json.bak"));
    folder.Write("save.json", text);
    Start();
  }

  /// `damage` is asked for each stored key, and gives the JSON that takes its value's place.
  void StartWith(const std::function<std::string(std::string_view key, std::string value)>& damage) {
    std::vector<std::string> members;
    std::istringstream lines(_goodText);
    for (std::string line; std::getline(lines, line);) {
      // This relies on one member per line. From the line "a": 12, the key is a and the value 12,
      // once the trailing comma is gone. Lines without a quote, colon and space in a row, such as
      // the braces, are skipped. Text values keep their quotes, which is how the damage functions
      // tell them from numbers.
      const std::size_t start = line.find('"') + 1, end = line.find("\": ");
      if (end == line.npos) continue;
      if (line.ends_with(',')) line.pop_back();
      const std::string key = line.substr(start, end - start);
      members.push_back(fmt::format("\"{}\": {}", key, damage(key, line.substr(end + 3))));
    }
    // The commas are put back between the members, so the file stays well formed unless a
    // replacement value itself is not.
    StartOn(fmt::format("{{\n{}\n}}\n", fmt::join(members, ",\n")));
  }

  /// Opens every screen that shows stored things, then earns gold with a new mimblet.
  void ExpectPlayable() {
    ASSERT_TRUE(pilot->ClearScreen());
    EXPECT_TRUE(pilot->Open(*Hud().btnInventory, *Ui().inventoryPanel) && pilot->ClearScreen());
    EXPECT_TRUE(pilot->Open(*Hud().btnCollection, *Ui().collectionPanel) && pilot->ClearScreen());
    EXPECT_TRUE(pilot->Open(*Hud().btnUpgrade, *Ui().upgradePanel) && pilot->ClearScreen());
    EXPECT_TRUE(pilot->Open(*Hud().btnLeaderBoard, *Ui().leaderBoardPanel) && pilot->ClearScreen());
    EXPECT_TRUE(pilot->Open(*Ui().infoPanel->btnOutFit, *Ui().outfitPanel) && pilot->ClearScreen());

    // A damaged list may already have filled the house, and stocking needs a free slot. In either
    // case the first slot is expected to have a tenant that earns.
    if (PlayerHouse().FindFreeSlot()) Stock(PlayerHouse(), kTenant);
    const Slot& slot = *SlotsOf(PlayerHouse()).front();
    StepSeconds(1.1);
    EXPECT_GT(slot.money, 0);
    EXPECT_TRUE(pilot->Collect(slot));
    // This also guards the top of the range: gold that starts at INT_MAX and wrapped on collecting
    // would be negative here.
    EXPECT_GT(Profile().Gold, 0);
    EXPECT_TRUE(IsTownSound());
  }

  static bool HasTenant() {
    const Slot& slot = *SlotsOf(PlayerHouse()).front();
    return slot.IsOccupied() && slot._mimbletMonster->mimbletType == kTenant;
  }

  std::string _goodText;
};

TEST_F(DamagedSaveTest, AFileThatIsCutShortOrSpoiltKeepsItsWholeLines) {
  // Dropping the last 20 characters removes the closing brace and cuts into the end of the text.
  // Gold and tenant are expected to survive because their lines are still whole.
  StartOn(_goodText.substr(0, _goodText.size() - 20));
  EXPECT_EQ(Profile().Gold, kGold);
  EXPECT_TRUE(HasTenant());

  // The number is too large for a double and is followed by a byte that is not valid UTF-8. Only
  // the gold line is spoilt, so gold falls back to its starting value while the tenant stays.
  StartWith([](std::string_view key, std::string value) { return key == GOLD ? "1e999\xff" : value; });
  EXPECT_EQ(Profile().Gold, PlayerProfiles::kStartingGold);
  EXPECT_TRUE(HasTenant());
  ExpectPlayable();
}

TEST_F(DamagedSaveTest, GarbageStartsANewGame) {
  // The length of 5 is given because the text begins with a zero byte, which would otherwise end
  // it at once. The 100,000 open brackets would exhaust the stack of a parser that recurses
  // without a limit.
  StartOn(std::string("\0\xfe\n{\"", 5) + Repeated("[", 100'000) + '\n');
  EXPECT_EQ(Profile().Gold, PlayerProfiles::kStartingGold);
  ExpectPlayable();
}

TEST_F(DamagedSaveTest, ValuesOfTheWrongKindCostOnlyThemselves) {
  StartWith([](std::string_view key, std::string value) -> std::string {
    // Gold and the house list stay intact to show that their neighbours' damage does not spread.
    // Elsewhere text becomes a number, a whole number becomes text, and a number with a decimal
    // point becomes an array.
    if (key == GOLD || key == MIMBLETT_IN_HOUSE) return value;
    if (value.starts_with('"')) return "7";
    return value.find('.') == value.npos ? "\"seven\"" : "[null, {}]";
  });
  EXPECT_EQ(Profile().Gold, kGold);
  EXPECT_TRUE(HasTenant());
  ExpectPlayable();
}

TEST_F(DamagedSaveTest, ExtremeNumbersLeaveNoDebtAndNoEndlessBooster) {
  for (const bool isNegative : {true, false}) {
    StartWith([&](std::string_view key, std::string value) -> std::string {
      const std::string whole = std::to_string(isNegative ? INT_MIN : INT_MAX);
      const std::string real = isNegative ? "-3.4e38" : "3.4e38";
      // The three positions put the extreme value into the first coordinate, then the second, then
      // all three. The real number lies just within the range of a float, so it can be read as
      // finite and has to be handled as a position.
      if (Contains(kPlaces, key)) return fmt::format("\"{0},0,0;0,{0},0;{0},{0},{0}\"", real);
      if (Contains(kVideoCounts, key)) return fmt::format("\"1,{0};2,{0}\"", whole);
      if (value.starts_with('"')) return value;
      return value.find('.') == value.npos ? whole : real;
    });
    // A negative total is raised to 0, while INT_MAX is a valid amount and is kept as it is.
    EXPECT_EQ(Profile().Gold, isNegative ? 0 : INT_MAX);
    EXPECT_GE(Profile().inventoryProfile.petInfoRewards[PetType{1}], 0);
    EXPECT_LE(Profile().boosterProfile.timeFreezeAI, Config().timeFreezeAI);
    EXPECT_TRUE(HasTenant());
    ExpectPlayable();
  }
}

TEST_F(DamagedSaveTest, UndefinedKindsAreSkippedAndTheOthersKept) {
  StartWith([](std::string_view key, std::string value) -> std::string {
    // Of the five entries only the 2 names a usable kind, so each list should shrink to that
    // single entry. This is why one kind is counted as collected, one pet follows and the first
    // slot holds kind 2.
    if (Contains(kLists, key)) return "\"200,0,255,-1,2\"";
    if (Contains(kVideoCounts, key)) return "\"200,5;0,1\"";
    return Contains(std::array{SKIN_EQUIP, VEHICLE_EQUIP, LATEST_MIMBLETT, AVA_PLAYER}, key) ? "222" : value;
  });
  EXPECT_EQ(Hud().txtQuantityMimblet->text, "1/184");
  ASSERT_EQ(Root().petControllers.size(), 1u);
  EXPECT_EQ(Root().petControllers.front()->petType, PetType{2});
  EXPECT_EQ(SlotsOf(PlayerHouse()).front()->_mimbletMonster->mimbletType, MimbletType{2});
  ExpectPlayable();
}

TEST_F(DamagedSaveTest, VeryLongListsFillTheTownOnlyToItsLimits) {
  StartWith([](std::string_view key, std::string value) -> std::string {
    // Each list has 20,000 entries but only four different kinds, which gives the 4 in the
    // counter. The doubled 1 at the front tests that a pet is not brought out twice: the first two
    // followers must differ.
    if (Contains(kLists, key)) return '"' + Repeated("1,1,2,3,4,", 4000) + '"';
    if (Contains(kPlaces, key)) return '"' + Repeated("1,0,2;", 20'000) + '"';
    return key == "LeaderboardCount" ? "1000" : value;
  });
  EXPECT_EQ(Hud().txtQuantityMimblet->text, "4/184");
  ASSERT_EQ(Root().petControllers.size(), GameController::kMostPets);
  EXPECT_NE(Root().petControllers[0]->petType, Root().petControllers[1]->petType);
  // The save asks for 20,000 traps of each sort, so this bound shows that loading stops at a
  // limit.
  EXPECT_LE(Use<Scene>().FindAll<BearTrap>().size(), 200u);
  ExpectPlayable();
}

}  // namespace
}  // namespace game
