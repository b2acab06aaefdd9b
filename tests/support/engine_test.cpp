/*
 * Runs an engine frame by frame for the tests and checks its faults when it ends. Restart and the
 * destructor both go through Shutdown, which compares the logged fault count with expectedFaults
 * and then resets the log. TempFolder makes a real directory and deletes it with the object.
 */
#include "tests/support/engine_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

void EngineTest::Restart(EngineOptions options) {
  Shutdown();
  engine.emplace(std::move(options));
  Log::KeepOn();
  Log::SetSink([this](LogLevel, const std::string& line) { logLines.push_back(line); });
}

void EngineTest::Shutdown() {
  if (!engine) return;
  // Destroyed before the count is read, so that exceptions during teardown are included.
  engine.reset();
  std::string faults;
  for (const std::string& line : logLines) {
    if (line.starts_with("exception in ")) faults += line + '\n';
  }
  EXPECT_EQ(Log::FaultCount(), expectedFaults) << faults;
  Log::Reset();
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Step(kFrame);
}

// As a float, kFrame lies just above 1/60, so 2 / kFrame is slightly below 120; truncating it
// would play 119 frames.
void EngineTest::StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
  // A condition that already holds plays no frame, and the last frame is still followed by a
  // check.
  for (double waited = 0; !condition(); waited += kFrame) {
    if (waited >= limitSeconds) return false;
    Step();
  }
  return true;
}

SceneObject& EngineTest::Make(std::string name, const std::function<void(SceneObject&)>& build) {
  SceneObject& object = Use<Scene>().Create(std::move(name));
  if (build) Use<Scene>().Build([&] { build(object); });
  return object;
}

int EngineTest::Logged(std::string_view text) const {
  return std::ranges::count_if(logLines,
                               [&](const std::string& line) { return line.find(text) != line.npos; });
}

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "mimblet-test-XXXXXX") {
  // mkdtemp replaces the six X's inside _path itself.
  if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TempFolder::~TempFolder() {
  // With an error code, remove_all reports a failure instead of throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::PathOf(std::string_view name) const { return std::filesystem::path(_path) / name; }

void TempFolder::Write(std::string_view name, std::string_view text) const {
  std::filesystem::create_directories(std::filesystem::path(PathOf(name)).parent_path());
  std::ofstream(PathOf(name), std::ios::binary) << text;
}

std::string TempFolder::Read(std::string_view name) const {
  std::ostringstream text;
  // For a missing file nothing is inserted, and the stream just sets its fail bit.
  text << std::ifstream(PathOf(name), std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace engine
