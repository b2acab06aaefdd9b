/*
 * Checks how remote configuration values are parsed, fetched and validated. The fixture starts
 * tracking first, since fetching waits for analytics, then creates the manager with its default
 * entries and lets it settle. Afterwards the tests read values through the typed getters and
 * compare the log, whose last line tells whether a fetch brought anything.
 */
#include "services/remote_config/remote_config_manager.h"
#include "tests/services/services_test.h"

namespace services {
namespace {

using enum RemoteConfigType;
using standins::FetchFault;

class RemoteConfigTest : public ServicesTest {
 protected:
  RemoteConfigManager& Start(RemoteConfigData data) {
    StartTracking();
    // The defaults are put in while the object is being made, before the manager gets to run.
    Make("Remote", [&](SceneObject& object) { object.Add<RemoteConfigManager>().remoteConfigData = data; });
    Settle();
    return *RemoteConfigManager::Instance();
  }
};

TEST_F(RemoteConfigTest, WithFetchingOffTheParsedDefaultsHold) {
  // The leading false turns fetching off. Values are trimmed and booleans normalised to "True".
  // "yes" is no boolean and 2147483648 is one above the largest 32-bit integer, so both end up
  // empty.
  const auto& remote = Start({false,
                              {{"n", INT, " 42 "},
                               {"b", BOOL, "TRUE"},
                               {"s", STRING, " x "},
                               {"yes", BOOL, "yes"},
                               {"big", INT, "2147483648"}}});
  EXPECT_TRUE(remote.isFetchSuccess);
  EXPECT_EQ(Logged("fetch data"), 0);
  std::vector<std::string> values;
  for (const auto& entry : remote.remoteConfigData.RemoteConfigList) values.push_back(entry.value);
  EXPECT_THAT(values, testing::ElementsAre("42", "True", "x", "", ""));
  EXPECT_EQ(remote.GetInt("n"), 42);
  EXPECT_FALSE(remote.GetBool("yes"));
  // Asking for a string entry as an integer gives zero.
  EXPECT_EQ(remote.GetInt("s"), 0);
  EXPECT_EQ(Logged("REMOTE CONFIG : cannot find parameter : "), 2);
}

TEST_F(RemoteConfigTest, FetchedValuesReplaceTheDefaults) {
  const TempFolder folder;
  // The number is 2^32 + 7, and GetInt keeps its low 32 bits, which leaves 7.
  folder.Write("values.json", R"({"n": 4294967303, "b": true})");
  Online().settings.remoteValuesFile = folder.PathOf("values.json");
  const auto& remote = Start({true, {{"n", INT, "1"}, {"b", BOOL, "false"}, {"s", STRING, " x "}}});
  EXPECT_EQ(remote.GetInt("n"), 7);
  EXPECT_TRUE(remote.GetBool("b"));
  // An entry missing from the fetched file keeps its default, here with its spaces, unlike in the
  // test with fetching off.
  EXPECT_EQ(remote.GetString("s"), " x ");
  EXPECT_EQ(Logged("<color=cyan>b = True</color>"), 2);
  EXPECT_EQ(logLines.back(), "RemoteConfig Fetched True");
}

TEST_F(RemoteConfigTest, AFailedFetchIsOverKeepsTheDefaultsAndSaysSo) {
  const std::pair<standins::Faults, const char*> cases[] = {
      {{.fetch = FetchFault::Throttled}, "Fetch throttled until 2026-06-0"},
      {{.fetch = FetchFault::Error}, "Fetch encountered an error."},
      {{.fetch = FetchFault::Canceled}, "Fetch canceled."},
      {{.fetch = FetchFault::StillPending}, "Latest Fetch call still pending."},
      {{.offline = true}, "Fetch failed for unknown reason"},
  };
  for (const auto& [faults, line] : cases) {
    SCOPED_TRACE(line);
    Relaunch();
    Faults() = faults;
    const auto& remote = Start({true, {{"config_name", STRING, "built-in"}}});
    // This flag means that fetching is over, not that it worked: it is true after each of these
    // failures, and the last log line says False.
    EXPECT_TRUE(remote.isFetchSuccess);
    EXPECT_EQ(remote.FetchStatus, RemoteFetchStatus::FetchFinish);
    EXPECT_EQ(remote.GetString("config_name"), "built-in");
    EXPECT_EQ(Logged(line), 1);
    EXPECT_EQ(logLines.back(), "RemoteConfig Fetched False");
  }
}

TEST_F(RemoteConfigTest, NothingIsFetchedUntilAnalyticsAreReady) {
  Faults().failedAnalyticsStart = true;
  // Without analytics the manager must stay at its initial state and not even begin.
  EXPECT_EQ(Start({true}).FetchStatus, RemoteFetchStatus::NotFetch);
  EXPECT_EQ(Logged("dependencies: UnavailableMissing"), 1);
}

TEST_F(RemoteConfigTest, TheShippedFetchEndsWithinASecond) {
  Online().settings = standins::StandinSettings::FromAssets();
  StartTracking();
  // Gives analytics a second to start, so that the limit below measures the fetch alone.
  StepSeconds(1);
  Make("Remote", [](SceneObject& object) { AddRemoteConfigManager(object); });
  ASSERT_TRUE(StepUntil([] { return RemoteConfigManager::Instance()->isFetchSuccess; }, 1));
  EXPECT_EQ(RemoteConfigManager::Instance()->GetString("config_name"), "local file");
}

TEST(RemoteConfigList, TheFirstBadEntryIsNamed) {
  // Each entry is checked as the second of a list that begins with a valid "a". Counting starts at
  // zero, hence "element 1", and the last case repeats that key.
  const std::pair<RemoteConfigEntry, std::string> cases[] = {
      {{"b", INT, "-7"}, ""},
      {{" ", INT, "1"}, "element 1 : name or default value MUST NOT EMPTY"},
      {{"b", STRING, ""}, "element 1 : name or default value MUST NOT EMPTY"},
      {{"b", INT, "1.5"}, "element 1 : default value IS INVALID"},
      {{"a", INT, "1"}, "element 1 : Key is already existed"},
  };
  for (const auto& [entry, expected] : cases) {
    // Starts with old text to show that a valid list clears the message.
    std::string message = "stale";
    EXPECT_EQ(RemoteConfigData::IsValidRemoteConfigList({{"a", BOOL, "true"}, entry}, message),
              expected.empty());
    EXPECT_EQ(message, expected);
  }
}

}  // namespace
}  // namespace services
