/*
 * Checks the rules by which the profile changes gold, cups, items and rates, and what it announces
 * when it does. A witness component listens to game events, sounds and vibration and writes them
 * into one list, so tests can compare both content and order. The fixture launches the data first
 * and then adds audio and the witness, so no full game is running. Other tests read totals or
 * computed rates directly.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "game/data/audio_manager.h"
#include "game/data/big_number_extension.h"
#include "game/data/game_events.h"
#include "tests/game/data/data_test.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Writes down what the profile makes heard, felt and known.
class Witness : public Component {
 public:
  std::vector<std::string> seen;

 private:
  // Events, sounds and vibration all end up in the same list, so the order of entries is the order
  // in which they happened across the three sources.
  void OnCreate() override {
    Events().AddListener<GoldEvent>(this, &Witness::OnGold);
    Events().AddListener<CupChangeEvent>(this, &Witness::OnCups);
    Events().AddListener<AddCupEvent>(this, &Witness::OnCupAdded);
    Events().AddListener<ShieldEvent>(this, &Witness::OnShields);
    Use<AudioMixer>().played.Connect(this,
                                     [this](const auto& playback) { seen.push_back(playback.clip.Name()); });
    Use<Haptics>().vibrated.Connect(this, [this](Vibration) { seen.push_back("buzz"); });
  }
  void OnGold(const GoldEvent& event) { seen.push_back(fmt::format("gold {}", event.Gold)); }
  void OnCups(const CupChangeEvent& event) { seen.push_back(fmt::format("cups {}", event.Cup)); }
  void OnCupAdded() { seen.push_back("added"); }
  void OnShields(const ShieldEvent& event) { seen.push_back(fmt::format("shields {}", event.Shield)); }
};

class ProfileTest : public DataTest {
 protected:
  ProfileTest() {
    Launch();
    Make("Audio", [](SceneObject& object) { AddAudioManager(object); });
    _witness = Make("Witness").Add<Witness>();
    Step();
  }

  // Taking the list also empties it, so each expectation covers only what happened since the last
  // one.
  std::vector<std::string> TakeSeen() { return std::exchange(_witness->seen, {}); }

 private:
  Ref<Witness> _witness;
};

TEST_F(ProfileTest, OnlyAGainOfGoldIsHeardAndFelt) {
  Profile().ChangeGold(1);
  // The new profile holds 50 gold, hence 51 after the gain. A change of 0 or a loss still
  // announces the total, but without sound or buzz, and a loss may take it below zero: 51 - 61 =
  // -10.
  EXPECT_THAT(TakeSeen(), ElementsAre("moneyCollect", "buzz", "gold 51"));
  Profile().ChangeGold(0);
  Profile().ChangeGold(-61);
  EXPECT_THAT(TakeSeen(), ElementsAre("gold 51", "gold -10"));
}

TEST_F(ProfileTest, TheSettingsSilenceMusicSoundAndVibrationSeparately) {
  Game().settingData.ChangeMusic();
  EXPECT_EQ(Use<AudioMixer>().Volume(AudioGroup::music), -80);
  EXPECT_EQ(Use<AudioMixer>().Volume(AudioGroup::sound), 0);
  // The call toggles, so the second one brings music back to 0 before sound is switched off. Each
  // group is thereby seen silent while the other is not.
  Game().settingData.ChangeMusic();
  Game().settingData.ChangeSound();
  EXPECT_EQ(Use<AudioMixer>().Volume(AudioGroup::music), 0);
  EXPECT_EQ(Use<AudioMixer>().Volume(AudioGroup::sound), -80);

  Game().settingData.OnChangeVibra();
  Profile().ChangeGold(1);
  EXPECT_THAT(TakeSeen(), testing::Not(testing::Contains("buzz")));
}

TEST_F(ProfileTest, CupsAddUpAndCountsStopAtZero) {
  Profile().SetCup(5);
  // Despite its name, the call adds to the total: 5 and 5 are announced as 5 and then 10. Shields,
  // unlike gold, stop at zero when one is taken away from none.
  Profile().SetCup(5);
  Profile().boosterProfile.ChangeShield(-1);
  EXPECT_THAT(TakeSeen(), ElementsAre("cups 5", "added", "cups 10", "added", "shields 0"));
}

TEST_F(ProfileTest, TotalsStopAtTheLimitsInsteadOfWrapping) {
  // The second round is the one that matters, as the totals are already at or near INT_MAX and
  // adding again would overflow an int.
  for (int i = 0; i < 2; ++i) {
    Profile().ChangeGold(INT_MAX);
    Profile().SetCup(INT_MAX);
    Profile().inventoryProfile.ChangeBearTrap(INT_MAX);
  }
  EXPECT_EQ(Profile().Gold, INT_MAX);
  EXPECT_EQ(Profile().Cup, INT_MAX);
  EXPECT_EQ(Profile().inventoryProfile.bearTrap, INT_MAX);
  // The first loss gives INT_MAX + INT_MIN = -1. The second would go below the range and has to
  // stop at INT_MIN, and the third must leave it there.
  for (int i = 0; i < 3; ++i) Profile().ChangeGold(INT_MIN);
  EXPECT_EQ(Profile().Gold, INT_MIN);
}

TEST_F(ProfileTest, TheHouseCountsEveryMimbletAndTheCollectionEveryKind) {
  using enum MimbletType;
  for (const MimbletType kind : {Toastle, Mosspuff, Toastle}) Profile().AddMimbletInventory(kind);
  // The inventory holds three entries, so index 5 is out of range: it is logged once and removes
  // nothing. Index 0 then takes out one entry, while the list of unlocked kinds keeps both, each
  // listed once although Toastle was added twice.
  Profile().RemoveMimbletInventoryAtIndex(5);
  Profile().RemoveMimbletInventoryAtIndex(0);

  EXPECT_THAT(Profile().mimbletInventory, ElementsAre(1, 5));
  EXPECT_THAT(Profile().mimbletUnlock, ElementsAre(Toastle, Mosspuff));
  EXPECT_EQ(Profile().latestMimblet, 1);
  EXPECT_EQ(Logged("Invalid index when trying to remove from mimbletInventory."), 1);
}

TEST_F(ProfileTest, DoubleGoldDoublesOnlyTheBonus) {
  Profile().boosterProfile.goldRateBooster = 2;
  EXPECT_EQ(Profile().GetRateGold(), 1);
  Profile().inventoryProfile.goldPercentBonusPet = 0.25f;
  Profile().inventoryProfile.goldPercentBonusVehicle = 0.5f;
  Profile().upgradeBaseLevelProfiles.profit = 1;
  // The bonuses add up to 0.25 + 0.5 + 1 = 1.75, the booster doubles that to 3.5, and the base of
  // 1 is added undoubled. Without any bonus the booster has nothing to double, and the rate stays
  // 1.
  EXPECT_EQ(Profile().GetRateGold(), 4.5f);
}

TEST_F(ProfileTest, LuckPicksATierThatScalesTheRoadWeights) {
  // A row starts with the luck it needs, followed by percentages for the rarities in order. The
  // highest row reached applies: 49.9 still uses the first and 50 the second. A rarity beyond the
  // end of the row keeps its rate, as Secret does with 7.
  Game().rawMimbletRateByLuckData.rawMimbletRateByLucks = {
      {0, 0, 25}, {50, 0, 50}, {120, -50, 0, 100, 200, 300}};
  using enum RarityType;
  const struct {
    float luck;
    RarityType rarity;
    int rate, weight;
  } cases[] = {{0, Rare, 30, 38},     {49.9f, Rare, 4, 5}, {50, Rare, 3, 4},
               {500, Common, 10, 5},  {120, Epic, 10, 20}, {120, Legend, 10, 30},
               {120, Mythic, 10, 40}, {500, Secret, 7, 7}, {120, Mythic, INT_MAX, INT_MAX}};
  for (const auto& [luck, rarity, rate, weight] : cases) {
    RawMimblet row;
    row.RarityType = rarity;
    row.Rate = rate;
    Profile().upgradeBaseLevelProfiles.luck = luck;
    EXPECT_EQ(Profile().upgradeBaseLevelProfiles.CaculateRateByLuck(row), weight) << NameOf(rarity) << luck;
  }
}

TEST_F(ProfileTest, GoldReadsShort) {
  using BigNumberExtension::ToReadableString;
  // Halves round away from zero here, so 1250 reads 1.3K and not 1.2K. The unit is chosen before
  // rounding, which is why 999999 becomes 1000.0K instead of 1.0M. Negative numbers are not
  // shortened.
  const std::pair<int, std::string> cases[] = {
      {999, "999"},   {-5000, "-5000"}, {1000, "1.0K"},      {1250, "1.3K"},      {1450, "1.5K"},
      {1999, "2.0K"}, {45678, "45.7K"}, {999999, "1000.0K"}, {12345678, "12.3M"}, {INT_MAX, "2.1B"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(ToReadableString(number, 1), text);
  EXPECT_EQ(ToReadableString(1500, 0), "2K");
  // The separator is changed only after the cases above, which expect a point.
  Use<Device>().decimalSeparator = ",";
  EXPECT_EQ(ToReadableString(1045, 2), "1,05K");
}

}  // namespace
}  // namespace game
