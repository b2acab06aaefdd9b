#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace engine {

/// A headless engine on a fake clock, with its log kept. An exception in a hook or routine fails the test.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  explicit EngineTest(EngineOptions options = {}) { Restart(std::move(options)); }
  ~EngineTest() override { Shutdown(); }

  /// Ends the engine, without a quit, and starts a new one.
  void Restart(EngineOptions options = {});

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  /// Steps until the condition holds, and says whether it did in time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 10);

  /// A new root object whose components' hooks run once `build` has returned.
  SceneObject& Make(std::string name, const std::function<void(SceneObject&)>& build = {});

  /// How many log lines contain the text.
  int Logged(std::string_view text) const;

  std::optional<Engine> engine;
  std::vector<std::string> logLines;
  int expectedFaults = 0;

 private:
  void Shutdown();
};

/// A folder of its own for a test that works with real files.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  std::string PathOf(std::string_view name) const;
  void Write(std::string_view name, std::string_view text) const;
  /// Empty when there is no such file.
  std::string Read(std::string_view name) const;

 private:
  std::string _path;
};

inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x,
                                                    actual.y, actual.z, expected.x, expected.y, expected.z);
}

}  // namespace engine
