/*
 * Points the asset folder at a temporary one, writes each test's nodes there as a layout file and
 * builds a screen from it. Node and RectOf read the screen shown last, so Show has to come first;
 * fingers advances the engine through Step.
 */
#pragma once

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/ui/fingers.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace engine {

/// Builds screens from layouts that a test writes, with the shipped sprites and styles.
class CanvasTest : public EngineTest {
 protected:
  CanvasTest() {
    std::filesystem::create_directories(folder.PathOf("ui/layouts"));
    for (const char* shipped : {"shaders", "ui/sprites", "ui/styles"}) {
      std::filesystem::create_directory_symlink(Assets::PathOf(shipped), folder.PathOf(shipped));
    }
    // The links above are resolved through Assets::PathOf, so they are made before the folder
    // changes.
    Assets::SetFolder(folder.PathOf(""));
  }

  /// A root canvas with these nodes on it.
  SceneObject& Show(std::string_view nodes) {
    const std::string name = fmt::format("screen{}", ++_screens);
    // The nodes are an argument, not part of the format string, so a name such as Cell{} keeps its
    // braces.
    folder.Write("ui/layouts/" + name + ".json", fmt::format(R"({{"canvas": 0, "children": [{}]}})", nodes));
    screen = Make(name, [&](SceneObject& root) { Layout::Apply(name, root); });
    return *screen;
  }

  SceneObject& Node(std::string_view path) const { return screen->Child(path); }
  Rect RectOf(std::string_view path) const { return Node(path).Get<RectTransform>().ScreenRect(); }

  TempFolder folder;
  Fingers fingers{[this] { Step(); }};
  Ref<SceneObject> screen;

 private:
  int _screens = 0;
};

inline testing::AssertionResult IsNear(const Rect& actual, const Rect& expected) {
  const auto lowCorner = IsNear(Vec3(actual.min, 0), Vec3(expected.min, 0), 0.01f);
  return lowCorner ? IsNear(Vec3(actual.max, 0), Vec3(expected.max, 0), 0.01f) : lowCorner;
}

}  // namespace engine
