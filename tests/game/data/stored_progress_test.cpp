/*
 * Checks how the player's profile travels between memory and the preferences in the save file.
 * `Launch` loads the profile, while a quit, a pause or the purchase of no advertisements writes
 * it. `Reboot` replaces the engine without a quit, so a test can tell what had reached the file.
 * Tests of loading fill the store before `Launch`; tests of saving change the profile after it.
 * `ChangeEveryField` and `ExpectEveryKey` are two halves of one table, and a change to one needs
 * the same change in the other.
 */
#include <climits>
#include <map>

#include <gmock/gmock.h>

#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "tests/game/data/data_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

class StoredProgress : public DataTest {
 protected:
  // Swaps the engine for one that saves into the temporary folder. The body runs after the members
  // are built, so `_folder` already exists.
  StoredProgress() { Reboot(); }

  /// Ends the engine as a crash would, and starts another on the same file.
  void Reboot() {
    EngineOptions options;
    // The path is the same on each call, so the new engine finds what the one before it had
    // written.
    options.savePath = _folder.PathOf("save.json");
    Restart(options);
  }
  static Preferences& Store() { return Use<Preferences>(); }

 private:
  TempFolder _folder;
};

void ChangeEveryField(PlayerProfiles& profile) {
  profile.Level = 2;
  // Added to the 50 gold of a first launch, which gives the 1050 that `ExpectEveryKey` looks for.
  profile.ChangeGold(1000);
  profile.Gem = 3;
  profile.SetCup(4);
  profile.Rank = 975;
  profile.avaPlayer = 1;
  profile.getMimbletRatting = 1;
  profile.IsFirstOpenIOSPlatform = true;
  profile.IsRemoveAds = true;
  // The repeated 5 separates the two lists: the inventory keeps both and is stored as "5,5,17",
  // the unlocked kinds keep one and are stored as "5,17". The last kind added, 17, becomes the
  // latest.
  for (const int kind : {5, 5, 17}) profile.AddMimbletInventory(static_cast<MimbletType>(kind));
  profile.boosterProfile = {.shield = 6, .magicKey = 7, .timeX2Gold = 37.5f, .timeFreezeAI = 8};
  profile.houseProfile.isUnlocked = true;
  profile.miniEventProfile.firstCollected = 1;
  profile.upgradeBaseLevelProfiles = {0.1f, 1.5f, 20, 9, 3};

  InventoryProfiles& inventory = profile.inventoryProfile;
  inventory.ChangeBearTrap(10);
  inventory.ChangeSpikeTrap(11);
  inventory.ChangeGunTurret(12);
  inventory.posBearTrapUsed = {{3, 0.5f, -12}, {1, 2, 3}};
  inventory.posSpikeTrapUsed = {{123.456789f, 0.00002f, 0.000002f}};
  inventory.posGunTurretUsed = {{9999999, 1e7f, 0}};
  // Unlocked out of numeric order on purpose of the check: the stored text is "8,7", so the order
  // of unlocking is kept.
  inventory.petUnlocked = {PetType::Fox, PetType::Bunny};
  inventory.petEquip = {PetType::Bunny};
  inventory.petInfoRewards[PetType::NightwindDeer] = 3;
  inventory.vehicleUnlocked = {VehicleType::CandyCar};
  inventory.vehicleEquip = VehicleType::CandyCar;
  inventory.vehicleInfoRewards[VehicleType::BlackDragon] = 4;

  profile.outfitProfile.skinUnlocked.push_back(CharacterType::Kitty);
  profile.outfitProfile.skinEquip = CharacterType::Kitty;
  profile.outfitProfile.skinInfoRewards[CharacterType::Adventurer] = 1;
  profile.outfitProfile.choosedSkin = 1;
}

void ExpectEveryKey(const Preferences& store) {
  const std::map<std::string, int> ints{{"Level", 2},
                                        {"Gold", 1050},
                                        {"Gem", 3},
                                        {"Cup", 4},
                                        {"Rank", 975},
                                        {"ava_player", 1},
                                        {"latest_mimblot", 17},
                                        {"get_mimblot_ratting", 1},
                                        {"shield", 6},
                                        {"magic_key", 7},
                                        {"bear_trap", 10},
                                        {"spike_trap", 11},
                                        {"gun_turret", 12},
                                        {"vehicle_equip", 2},
                                        {"first_collected", 1},
                                        {"skin_equip", 14},
                                        {"choosed_skin", 1},
                                        {"player_house_level", 3},
                                        {"fist_o_ios", 1},
                                        {"no_ads", 1},
                                        {"House_2_Floor2Unlocked", 1}};
  const std::map<std::string, float> floats{
      {"time_x2gold", 37.5f},    {"time_freeze_ai", 8}, {"upgrade_profit", 0.1f},
      {"bonus_lock_time", 1.5f}, {"luck", 20},          {"offline_earn", 9}};
  // The reward lists hold a pair of kind and count for kinds without a reward too, so 3 for
  // `NightwindDeer` shows as "2,3" among zeros. In `skin_unlocked`, 0 and 8 are the two starting
  // outfits and 14 is the added `Kitty`.
  const std::map<std::string, std::string> texts{
      {"b_i_h", "5,5,17"},
      {"b_u", "5,17"},
      {"pet_unlocked", "8,7"},
      {"pet_use", "7"},
      {"vehicle_unlocked", "2"},
      {"skin_unlocked", "0,8,14"},
      {"bear_trap_used", "3,0.5,-12;1,2,3"},
      {"spike_trap_used", "123.4568,0.00002,2E-06"},
      {"gun_turret_used", "9999999,1E+07,0"},
      {"pet_info_reward", "1,0;2,3;3,0;4,0;5,0;6,0;7,0;8,0;9,0;10,0;11,0;12,0;13,0;14,0;15,0"},
      {"vehicle_info_reward", "1,0;2,0;3,0;4,4"},
      {"skin_info_reward", "1,1;2,0;3,0;4,0;5,0;6,0;7,0;9,0;10,0;11,0;12,0;13,0;14,0;15,0"}};

  for (const auto& [key, value] : ints) EXPECT_EQ(store.GetInt(key), value) << key;
  for (const auto& [key, value] : floats) EXPECT_EQ(store.GetFloat(key), value) << key;
  for (const auto& [key, value] : texts) EXPECT_EQ(store.GetString(key), value) << key;
  // The loops above cannot notice a key they do not list. The count does, so a newly stored field
  // fails here until it is added to a table.
  EXPECT_EQ(store.Keys().size(), ints.size() + floats.size() + texts.size());
}

TEST_F(StoredProgress, EveryFieldSurvivesAQuitUnderItsOwnKey) {
  Launch();
  ChangeEveryField(Profile());
  // The quit is what writes the profile; `Reboot` alone would lose the changes.
  engine->Quit();
  Reboot();
  ExpectEveryKey(Store());

  // What a new launch writes into an emptied store can only come from what it has loaded.
  Launch();
  Store().DeleteAll();
  engine->Quit();
  ExpectEveryKey(Store());
}

TEST_F(StoredProgress, AFirstLaunchHasFiftyGoldAndTheTwoStartingOutfits) {
  Launch();
  EXPECT_EQ(Profile().Gold, 50);
  EXPECT_EQ(Profile().Rank, 1000);
  EXPECT_EQ(Profile().Level, 1);
  EXPECT_EQ(Profile().upgradeBaseLevelProfiles.houseLevel, 1);
  EXPECT_THAT(Profile().outfitProfile.skinUnlocked,
              ElementsAre(CharacterType::Default, CharacterType::GirlDefault));
}

TEST_F(StoredProgress, ACrashKeepsWhatThePauseSaved) {
  Launch();
  Profile().ChangeGold(1);
  // The pause saves 50 + 1 gold. The 10 added afterwards are never saved, since resuming does not
  // write, so the reboot goes back to 51 and not to 61.
  Use<Application>().SetPaused(PauseReason::OutOfFocus, true);
  Profile().ChangeGold(10);
  Use<Application>().SetPaused(PauseReason::OutOfFocus, false);
  Reboot();
  Launch();
  EXPECT_EQ(Profile().Gold, 51);
}

TEST_F(StoredProgress, ACrashCannotTakeBackTheNoAdsPurchase) {
  Launch();
  Profile().ChangeGold(500);
  // Saves at once, without a pause or a quit, and takes the gold changed before it along: 50 + 500
  // = 550.
  Profile().SetRemoveAds(true);
  Reboot();
  Launch();
  EXPECT_TRUE(Profile().IsRemoveAds);
  EXPECT_EQ(Profile().Gold, 550);
}

TEST_F(StoredProgress, DamagedTextsKeepWhatIsReadable) {
  // Entries are judged one by one. "x" is dropped and logged, 99999999999 is too large for an int
  // and is dropped, and " +7 " is read as 7 despite the spaces and the sign. A negative number is
  // kept.
  Store().SetString("b_i_h", "3,x, +7 ,99999999999,-2");
  // The empty entry, 256 and -1 are dropped, which leaves 1 and 2.
  Store().SetString("b_u", "1,,2,256,-1");
  // Numbers and exact names are both accepted, but "kitty" in lower case is not. The two starting
  // outfits are missing from the text and are added at the end.
  Store().SetString("skin_unlocked", "3,Adventurer,kitty,9");
  // A position needs exactly three finite numbers. Entries with two or four, with nan or inf, or
  // with 1e99, which no float can hold, are dropped, so the one left is (1.5, -2, 30).
  Store().SetString("bear_trap_used", "1,2;nan,0,0;1e99,0,0;0,inf,0;1,2,3,4;+1.5,-2,3e1;");
  // Kind 3 comes twice and the later count, 5, wins while its place stays first. Kind 300 is
  // dropped, and kinds without a readable count end up with 0.
  Store().SetString("vehicle_info_reward", "3,2;2;1,x;3,5;300,1");
  Launch();

  EXPECT_THAT(Profile().mimbletInventory, ElementsAre(3, 7, -2));
  EXPECT_EQ(Logged("GetListInt error : parse to int failed : x"), 1);
  EXPECT_THAT(Profile().mimbletUnlock, ElementsAre(MimbletType{1}, MimbletType{2}));
  using enum CharacterType;
  EXPECT_THAT(Profile().outfitProfile.skinUnlocked,
              ElementsAre(DivineSentinel, Adventurer, BlackAngel, Default, GirlDefault));
  EXPECT_THAT(Profile().inventoryProfile.posBearTrapUsed, ElementsAre(Vec3(1.5f, -2, 30)));
  EXPECT_THAT(Profile().inventoryProfile.vehicleInfoRewards.Entries(),
              ElementsAre(Pair(VehicleType{3}, 5), Pair(VehicleType{1}, 0), Pair(VehicleType{2}, 0),
                          Pair(VehicleType{4}, 0)));
}

TEST_F(StoredProgress, UndefinedValuesReadAsDefaultsButStayInTheirLists) {
  // Cut down to eight bits, 257 would be 1, which is `Adventurer`. Expecting `Default` shows that
  // the range is checked before the value is narrowed.
  Store().SetInt("skin_equip", 257);
  Store().SetInt("vehicle_equip", -1);
  Store().SetInt("latest_mimblot", 185);
  Store().SetInt("player_house_level", INT_MIN);
  // Just being nonzero is not enough to remove the advertisements.
  Store().SetInt("no_ads", 2);
  Store().SetString("pet_use", "200,7");
  Store().SetString("b_i_h", "9000");
  Launch();

  EXPECT_EQ(Profile().outfitProfile.skinEquip, CharacterType::Default);
  EXPECT_EQ(Profile().inventoryProfile.vehicleEquip, VehicleType::None);
  EXPECT_EQ(Profile().latestMimblet, 0);
  EXPECT_EQ(Profile().upgradeBaseLevelProfiles.houseLevel, 1);
  EXPECT_FALSE(Profile().IsRemoveAds);
  engine->Quit();
  // An unknown entry in a list is written back as it was read, so loading and saving loses nothing
  // from the player's lists.
  EXPECT_EQ(Store().GetString("pet_use"), "200,7");
  EXPECT_EQ(Store().GetString("b_i_h"), "9000");
}

}  // namespace
}  // namespace game
