/*
 * Checks what Preferences keeps when the game pauses, quits, crashes, is killed in mid-write or
 * finds a damaged file. Tests change values or write raw text into a temporary folder, then call
 * Relaunch, which restarts the engine on the same path, so that the values read next have passed
 * through the disk. Steps that limit the process's file size run in a forked child, so the limit
 * dies with the child.
 */
#include "engine/platform/preferences.h"

#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/application.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

class PreferencesTest : public EngineTest {
 protected:
  /// Ends the game as a crash would, and starts it again on the same file.
  Preferences& Relaunch() {
    Restart({.savePath = folder.PathOf("data/save.json")});
    return Use<Preferences>();
  }

  // The assertion returns from this helper only: after a failed flush the test is marked as
  // failed, yet its body runs on.
  void SaveGold(int gold) {
    Use<Preferences>().SetInt("gold", gold);
    ASSERT_TRUE(Use<Preferences>().Flush());
  }

  static std::string StderrOf(const std::function<void()>& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
  }

  /// Runs `work` in a copy of this process, and returns its wait status.
  static int InChildProcess(const std::function<bool()>& work) {
    const pid_t child = fork();
    // _exit skips destructors and exit handlers, so the child cannot tear down the folder and
    // engine that the parent still uses.
    if (child == 0) _exit(work() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }

  /// From here on a write beyond that size raises a signal, and fails if the process survives it.
  static void LimitFileSize(rlim_t bytes, void (*onExcess)(int)) {
    std::signal(SIGXFSZ, onExcess);
    // Lowering the hard limit too is final for an unprivileged process, so this belongs in a
    // child.
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  TempFolder folder;
};

// The pause writes the first four values and the quit writes the deletion of "gold". "unsaved" is
// set after the pause, so the restart loses it.
TEST_F(PreferencesTest, APauseOrAQuitSavesAndACrashDoesNot) {
  Preferences& first = Relaunch();
  first.SetInt("gold", -2'147'483'648);
  first.SetFloat("whole", 3);
  first.SetFloat("largest", std::numeric_limits<float>::max());
  first.SetString("name", "\"名\"\n");
  Use<Application>().SetPaused(PauseReason::OutOfFocus, true);
  first.SetInt("unsaved", 1);

  Preferences& second = Relaunch();
  EXPECT_EQ(second.GetInt("gold"), -2'147'483'648);
  EXPECT_EQ(second.GetFloat("whole"), 3);
  EXPECT_EQ(second.GetFloat("largest"), std::numeric_limits<float>::max());
  EXPECT_EQ(second.GetString("name"), "\"名\"\n");
  second.DeleteKey("gold");
  engine->Quit();

  EXPECT_THAT(Relaunch().Keys(), testing::ElementsAre("largest", "name", "whole"));
}

TEST_F(PreferencesTest, AValueOfTheWrongKindOrOutOfRangeReadsAsItsDefault) {
  folder.Write("data/save.json", R"({"text": "7", "big": 2147483648, "huge": 18446744073709551615,
                                     "vast": 1e300, "list": [1], "none": null, "good": 5})");
  const Preferences& preferences = Relaunch();
  // 2147483648 is one above the largest int, and it reads as the default even when asked for as a
  // float.
  for (const char* key : {"text", "big", "huge", "vast", "list", "none", "absent"}) {
    EXPECT_EQ(preferences.GetInt(key, 9), 9) << key;
    EXPECT_EQ(preferences.GetFloat(key, 9), 9) << key;
  }
  EXPECT_EQ(preferences.GetString("good", "default"), "default");
  EXPECT_EQ(preferences.GetInt("good"), 5);
}

TEST_F(PreferencesTest, ValuesThatJsonCannotHoldDoNotBreakAFlush) {
  Preferences& preferences = Relaunch();
  preferences.SetFloat("speed", 2);
  preferences.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
  preferences.SetString("name", "a\xFFz");
  SaveGold(4);

  EXPECT_EQ(Relaunch().GetInt("gold"), 4);
  EXPECT_EQ(Use<Preferences>().GetFloat("speed", 1), 1);
  EXPECT_EQ(Use<Preferences>().GetString("name"), "a\uFFFDz");
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideAndThePreviousOneLoaded) {
  Relaunch();
  SaveGold(1);
  // The second save leaves 1 in the previous file, which each round below falls back to.
  SaveGold(2);
  int number = 0;
  for (const char* damage : {R"({"gold": 2)", "", "[2]"}) {
    folder.Write("data/save.json", damage);
    const std::string aside = fmt::format("data/save.json.broken-{}", ++number);
    EXPECT_THAT(StderrOf([&] { Relaunch(); }), HasSubstr(aside));
    EXPECT_EQ(Use<Preferences>().GetInt("gold"), 1);
    EXPECT_EQ(folder.Read(aside), damage);
  }
  EXPECT_EQ(StderrOf([&] { EXPECT_EQ(Relaunch().GetInt("gold"), 1); }), "");
}

TEST_F(PreferencesTest, WithoutAGoodFileANewGameBeginsAndOverwritesNothing) {
  folder.Write("data/save.json", "newer");
  folder.Write("data/save.json.bak", "older");
  EXPECT_THAT(StderrOf([&] { Relaunch(); }), HasSubstr("a new game begins"));
  SaveGold(1);
  // The second save moves the first one into the .bak place, where "older" would be lost had it
  // not been set aside.
  SaveGold(2);
  EXPECT_EQ(folder.Read("data/save.json.broken-1"), "newer");
  EXPECT_EQ(folder.Read("data/save.json.bak.broken-1"), "older");
}

TEST_F(PreferencesTest, WithoutAGoodFileEveryWholeLineOfTheDamagedOneIsKept) {
  // The last line has no line break after it, so 12 could be the start of a longer number; it is
  // dropped along with the broken "ge" line.
  folder.Write("data/save.json", "{\n  \"cups\": 7,\n  \"ge\xff\x01,\n  \"name\": \"Ann\",\n  \"gold\": 12");
  EXPECT_THAT(StderrOf([&] { Relaunch(); }), HasSubstr("what could be read of it was loaded"));

  // The repair is on the disk at once.
  EXPECT_EQ(StderrOf([&] { Relaunch(); }), "");
  EXPECT_THAT(Use<Preferences>().Keys(), testing::ElementsAre("cups", "name"));
  EXPECT_EQ(Use<Preferences>().GetInt("cups"), 7);
}

TEST_F(PreferencesTest, AFileThatCannotBeReadStopsTheStart) {
  // A directory in the file's place exists but cannot be read, which must not be taken for a
  // missing file.
  std::filesystem::create_directories(folder.PathOf("data/save.json"));
  EXPECT_THROW(Relaunch(), SaveFileError);
}

TEST_F(PreferencesTest, AFailedFlushIsToldAndTriedAgain) {
  Preferences& preferences = Relaunch();
  SaveGold(1);
  // A directory occupies the name that the flush writes to first. The failed flush must keep the
  // change pending, for the second one gets no new SetInt.
  std::filesystem::create_directory(folder.PathOf("data/save.json.new"));
  preferences.SetInt("gold", 2);
  EXPECT_THAT(StderrOf([&] { EXPECT_FALSE(preferences.Flush()); }), HasSubstr("could not be saved"));

  std::filesystem::remove(folder.PathOf("data/save.json.new"));
  EXPECT_TRUE(preferences.Flush());
  EXPECT_EQ(Relaunch().GetInt("gold"), 2);
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileWhole) {
  Preferences& preferences = Relaunch();
  SaveGold(1);
  const std::string before = folder.Read("data/save.json");
  preferences.SetInt("gold", 2);
  const auto failToFlush = [&] {
    // With the signal ignored, the write past 5 bytes returns an error instead of ending the
    // process, as on a full disk.
    LimitFileSize(5, SIG_IGN);
    return !preferences.Flush();
  };
  EXPECT_NE(StderrOf([&] { EXPECT_EQ(InChildProcess(failToFlush), 0); }), "");
  EXPECT_EQ(folder.Read("data/save.json"), before);
}

TEST_F(PreferencesTest, AWriterKilledInMidFlushLosesNothingThatWasSaved) {
  Relaunch();
  for (const int bytesWritten : {0, 1, 9, 14}) {
    // The same number serves as size limit and saved gold, so each round's value differs from the
    // last, and the default of -1 tells a lost key from the 0 of the first round.
    SaveGold(bytesWritten);
    const int status = InChildProcess([&] {
      Use<Preferences>().SetInt("gold", 1000);
      LimitFileSize(bytesWritten, [](int) { std::raise(SIGKILL); });
      return Use<Preferences>().Flush();
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(StderrOf([&] { EXPECT_EQ(Relaunch().GetInt("gold", -1), bytesWritten); }), "");
  }
}

TEST_F(PreferencesTest, ASecondGameOnTheSameFileIsRefused) {
  Relaunch();
  EXPECT_THAT([] { Preferences second; },
              testing::ThrowsMessage<SaveFileError>(HasSubstr("another game is already running")));
}

}  // namespace
}  // namespace engine
