/*
 * Exercises the small helpers for time, numbers, JSON, encryption, validation, screens, vibration,
 * assets and files. The tests are independent, and several go through a table of inputs with their
 * expected results. Helpers that depend on the device or the clock are steered through the
 * engine's own objects, by replacing the Screen or stepping time, so no real hardware or waiting
 * is involved.
 */
#include "engine/platform/haptics.h"
#include "framework/core/utils/device_utils.h"
#include "framework/core/utils/encryption_utils.h"
#include "framework/core/utils/file_utils.h"
#include "framework/core/utils/game_helper.h"
#include "framework/core/utils/number_converter.h"
#include "framework/core/utils/runtime_asset_utils.h"
#include "framework/core/utils/time_utils.h"
#include "framework/core/utils/validators.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

using UtilsTest = EngineTest;
using namespace std::chrono;

TEST_F(UtilsTest, ACountdownShowsItsTwoLargestUnits) {
  // Units that are zero are skipped, so 86405 shows days and seconds, and anything beyond two
  // units is dropped, as the last second of 3661. The separator stays when nothing follows it, as
  // in "2m " and "1h:". Negative times count as zero.
  for (const auto& [time, text] : {std::pair(-3, "0s"),
                                   {0, "0s"},
                                   {45, "45s"},
                                   {90, "1m 30s"},
                                   {120, "2m "},
                                   {3600, "1h:"},
                                   {3605, "1h:5s"},
                                   {3661, "1h:1m"},
                                   {86400, "1d:"},
                                   {90061, "1d:1h"},
                                   {86460, "1d:1m"},
                                   {86405, "1d:5s"}}) {
    EXPECT_EQ(TimeUtils::FormatTime(time), text);
  }
}

TEST_F(UtilsTest, WeeksRunFromMondayToSunday) {
  const DateTime sunday = local_days(2024y / March / 10) + 15h;
  // Day 0 is Sunday. Asking for the current weekday gives the one a week later, not the same day.
  EXPECT_EQ(TimeUtils::NextDayOfWeek(sunday, 0), sunday + days(7));
  EXPECT_EQ(TimeUtils::NextDayOfWeek(sunday, 2), sunday + days(2));
  // The week began on Monday 4 March, six days earlier. The time of day, 15:00, is kept.
  EXPECT_EQ(TimeUtils::GetThisWeekDay(sunday, 1), sunday - days(6));
  // Here 7 stands for the Sunday that closes the week, so the result is 17 March. The names below
  // run from 0 and have no entry for 7.
  EXPECT_EQ(TimeUtils::GetNextWeekDay(sunday, 7), sunday + days(7));
  // With Friday as the first day the week began on 8 March, and the result is its midnight.
  EXPECT_EQ(TimeUtils::StartOfWeek(sunday, 5), local_days(2024y / March / 8));
  EXPECT_EQ(TimeUtils::GetDayOfWeekName(6), "Saturday");
  EXPECT_EQ(TimeUtils::GetDayOfWeekName(7), "");
}

TEST_F(UtilsTest, TheClockFollowsTheServerOnceSetUp) {
  TimeUtils::Setup(3 * TimeUtils::secondsPerDay + 100);
  StepSeconds(5);
  EXPECT_NEAR(TimeUtils::GetCurrentTimeInSecond(), 3 * TimeUtils::secondsPerDay + 105, 1);
  // Midnight drops what is left after whole days, here the 100 seconds from the setup and the 5
  // that have passed.
  EXPECT_EQ(TimeUtils::GetTodayMidnightTimeInSecond(), 3 * TimeUtils::secondsPerDay);
}

TEST_F(UtilsTest, BigNumbersAreGroupedOrGetAUnit) {
  using namespace NumberConverter;
  // Decimals are cut off, not rounded: 123456 is 123.456 thousand and shows as 123.45. Trailing
  // zeros disappear, and the sign doesn't affect the choice of unit.
  for (const auto& [number, text] : {std::pair(999, "999"),
                                     {1000, "1 K"},
                                     {1500, "1.5 K"},
                                     {123456, "123.45 K"},
                                     {1234567, "1.23 M"},
                                     {-1234567, "-1.23 M"}}) {
    EXPECT_EQ(ToStringN0(number, NumberLengthType::Short), text);
  }
  EXPECT_EQ(ToStringN0(1234567, NumberLengthType::Long), "1,234,567");
  EXPECT_EQ(ToStringN0(-123456, NumberLengthType::Medium), "-123,456");
  // After T the units are doubled letters, AA at 5 to ZZ at 30, and then tripled ones. 10^94 is 10
  // times 10^93, and 93 / 3 = 31 is the first tripled unit.
  EXPECT_EQ(ToStringN0(MathUtils::PowBigInt(10, 94), NumberLengthType::VeryLong), "10 AAA");
  EXPECT_EQ(GetUnit(4) + GetUnit(5) + GetUnit(6) + GetUnit(30), "TAABBZZ");
}

TEST_F(UtilsTest, ListsGoThroughJsonAndMalformedTextThrows) {
  EXPECT_EQ(GameHelper::ToJson<int>({1, 2}), R"({"Items":[1,2]})");
  const std::vector<std::string> words{"a\"b", ""};
  EXPECT_EQ(GameHelper::FromJson<std::string>(GameHelper::ToJson(words, true)), words);
  // Empty text counts as an empty list, while the malformed texts below throw.
  EXPECT_TRUE(GameHelper::FromJson<int>("").empty());
  // The texts are cut short, lack the object around the list, and hold an element of the wrong
  // type.
  for (const char* text : {"{\"Items\":[1,", "[1]", R"({"Items":["one"]})"}) {
    EXPECT_THROW(GameHelper::FromJson<int>(text), DataError) << text;
  }
}

TEST_F(UtilsTest, EveryPrefixNeedsASuffix) {
  std::vector<std::string> one{"Big"}, two{"Cat", "Cat"};
  // Both suffixes are alike, so the result is the same whichever one is picked.
  EXPECT_EQ(GameHelper::MixTwoListString(one, two), std::vector<std::string>{"Big Cat"});
  EXPECT_THROW(GameHelper::MixTwoListString(two, one), std::invalid_argument);
}

TEST_F(UtilsTest, OnlyTheRightKeyDecrypts) {
  using namespace EncryptionUtils;
  const auto [key, iv] = GenerateAesKeyAndIV();
  EXPECT_EQ(DecryptBytes(EncryptString("Xin chào", key, iv), key, iv), "Xin chào");
  EXPECT_THROW(EncryptString("", key, iv), std::invalid_argument);
  // The key is not accepted in the place of the IV.
  EXPECT_THROW(EncryptString("text", key, key), std::invalid_argument);
  // AES works in blocks of 16 bytes, so 5 bytes can't be a cipher text.
  EXPECT_THROW(DecryptBytes(Bytes(5), key, iv), CryptoError);

  // Enough wrong keys for some to give valid padding.
  const Bytes zeros(16);
  const Bytes cipher = EncryptString("A secret of more than one block", zeros, zeros);
  for (int i = 1; i < 2000; ++i) {
    Bytes wrong = zeros;
    // The index is spread over two bytes so that no key repeats: 300 gives 44 and 1.
    wrong[0] = i % 256;
    wrong[1] = i / 256;
    EXPECT_THROW(DecryptBytes(cipher, wrong, zeros), CryptoError);
  }
}

TEST_F(UtilsTest, AddressesAreValidated) {
  // The address may stand inside a longer text, here between a host label and a port.
  EXPECT_TRUE(IPValidator::IsValidIPAddress("host 192.168.0.255:80"));
  for (const char* text : {"256.1.1.1", "1.1.1.256", "1.2.3", ""}) {
    EXPECT_FALSE(IPValidator::IsValidIPAddress(text)) << text;
  }
  for (const char* text : {"ann.lee+game@Mail.example", "ann@bücher.example"}) {
    EXPECT_TRUE(EmailValidator::IsValidEmail(text)) << text;
  }
  // These lack an @, a domain, a name or a dot in the domain, or have a doubled dot, a space or a
  // label that starts with a hyphen.
  for (const char* text : {"ann", "ann@", "@a.example", "ann@example", "a..b@a.example", "a b@a.example",
                           "ann@a..example", "ann@-a.example"}) {
    EXPECT_FALSE(EmailValidator::IsValidEmail(text)) << text;
  }
}

TEST_F(UtilsTest, ATabletIsLargeAndSquarish) {
  // The first screen has a diagonal of 2560 pixels, 9.7 inches at 264 per inch, and sides of 4 to
  // 3. The second is larger, at 11.1 inches, but its 16 to 9 shape makes it a phone. The third
  // measures just 3.5 inches.
  for (const auto& [screen, type] : {std::pair(Screen{1536, 2048, 264}, DeviceType::Tablet),
                                     {Screen{2560, 1440, 264}, DeviceType::Phone},
                                     {Screen{960, 640, 326}, DeviceType::Phone}}) {
    Use<Screen>() = screen;
    EXPECT_EQ(DeviceUtils::GetDeviceType(), type);
  }
}

TEST_F(UtilsTest, TheSystemsMetricsJudgeBySizeAloneAndAreReadOnce) {
  for (const auto& [screen, isTablet] :
       {std::pair(Screen{2560, 1440, 264}, true), {Screen{960, 640, 326}, false}}) {
    // The metrics are kept after the first reading, so each screen needs a restart. The later
    // change of width must not show in them.
    Restart({.screen = screen});
    EXPECT_EQ(DisplayMetricsAndroid::IsTablet(), isTablet);
    Use<Screen>().width = 100;
    EXPECT_EQ(DisplayMetricsAndroid::Metrics().widthPixels, screen.width);
  }
}

TEST_F(UtilsTest, AVibrationLastsItsMilliseconds) {
  VibrationUtils::Vibrate(200);
  // The checks fall at 0.15 and 0.25 seconds, on either side of the 0.2 asked for.
  StepSeconds(0.15);
  EXPECT_TRUE(Use<Haptics>().IsPlaying());
  StepSeconds(0.1);
  EXPECT_FALSE(Use<Haptics>().IsPlaying());
}

TEST_F(UtilsTest, AssetsAreFoundByFolder) {
  using namespace RuntimeAssetUtils;
  Use<Resources>().Add("prices/hat", 3);
  Use<Resources>().Add("prices/key", 8);
  EXPECT_EQ(GetScriptableObjectArray<int>(GetScriptableObjectsFromResources("prices")), (std::vector{3, 8}));
  // A folder has to match by its whole name. The start of one finds nothing, and the result is
  // then empty.
  EXPECT_FALSE(GetScriptableObjectArray<int>(GetScriptableObjectsFromResources("price")));
}

TEST_F(UtilsTest, WritingAFileMakesItsFolders) {
  const TempFolder folder;
  ASSERT_TRUE(FileUtils::WriteText(folder.PathOf("a/b.txt"), "text"));
  EXPECT_EQ(FileUtils::ReadText(folder.PathOf("a/b.txt")), "text");
  EXPECT_EQ(FileUtils::ListFolder(folder.PathOf("a")), std::vector<std::string>{"b.txt"});
  // b.txt is a file already, so it can't become the folder of c.
  EXPECT_FALSE(FileUtils::WriteText(folder.PathOf("a/b.txt/c"), "text"));
  EXPECT_FALSE(FileUtils::ReadText(folder.PathOf("a")));
}

}  // namespace
}  // namespace framework
