/*
 * Turns JSON nodes into screens and checks the resulting rectangles, texts and errors. The cases
 * on CanvasTest write their own layouts through Show and read the result back with RectOf and
 * Node; the last one runs on the plain fixture, so it meets the shipped layouts and sprites.
 * Rectangles are in screen pixels with y pointing up.
 */
#include <gmock/gmock.h>

#include "engine/ui/drawing/sprite_library.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/canvas_test.h"

namespace engine {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, NodesLandWhereTheirAnchorsPutThemOnAnyScreen) {
  // The canvas scales by the smaller of width / 1280 and height / 720: at 640x480 that is 0.5, so
  // a 100x40 node 20 from the corner becomes 50x20 and 10 from it. Margins run left, top, right,
  // bottom; with FillTop they act only on the stretched x axis.
  const struct {
    Screen screen;
    const char* keys;
    Rect expected;
  } kCases[] = {
      {{1280, 720}, R"("size": [100, 40])", {{590, 340}, {690, 380}}},
      {{1280, 720},
       R"("size": [100, 40], "rotation": 90, "scale": 2, "pivot": [0, 0])",
       {{560, 360}, {640, 560}}},
      {{1280, 720}, R"("margin": [10, 20, 30, 40])", {{10, 40}, {1250, 700}}},
      {{1280, 720}, R"("anchor": "FillTop", "size": [0, 50], "margin": 10)", {{10, 670}, {1270, 720}}},
      {{1280, 720}, R"("anchor": [0.5, 0, 1, 1])", {{640, 0}, {1280, 720}}},
      {{640, 480}, R"("anchor": "TopRight", "at": [-20, -20], "size": [100, 40])", {{580, 450}, {630, 470}}},
      {{3360, 1440}, R"("anchor": "Right", "size": [100, 720])", {{3160, 0}, {3360, 1440}}}};
  for (const auto& [size, keys, expected] : kCases) {
    Use<Screen>() = size;
    Show(fmt::format(R"({{"name": "It", {}}})", keys));
    EXPECT_TRUE(IsNear(RectOf("It"), expected)) << keys;
  }
}

TEST_F(LayoutTest, AGridSkipsInactiveCellsAndGrowsWithTheRest) {
  // The width holds three cells: 10 + 3 * 100 + 2 * 10 + 10 = 340. Four cells need two rows, 130
  // high, so the grid's bottom is 720 - 130 = 590; without Cell1 a single row of 70 remains.
  Show(
      R"({"name": "Grid", "anchor": "TopLeft", "size": [340, 0], "layout": "Grid", "cell": [100, 50], "spacing": 10,
           "padding": 10, "fit": true, "children": [{"name": "Cell{}", "repeat": 4}]})");
  EXPECT_TRUE(IsNear(RectOf("Cell4"), {{10, 600}, {110, 650}}));
  EXPECT_TRUE(IsNear(RectOf("Grid"), {{0, 590}, {340, 720}}));
  Node("Cell1").SetActive(false);
  EXPECT_TRUE(IsNear(RectOf("Cell4"), {{230, 660}, {330, 710}}));
  EXPECT_TRUE(IsNear(RectOf("Grid"), {{0, 650}, {340, 720}}));
}

TEST_F(LayoutTest, ADisabledGroupLeavesItsChildrenWhereItWouldHavePutThem) {
  Show(R"({"name": "Row", "layout": "Horizontal", "spacing": 20, "children": [
           {"name": "Cell{}", "repeat": 2, "size": [100, 50]}]})");
  Node("Row").Get<LayoutGroup>().SetEnabled(false);
  Node("Cell1").SetActive(false);
  // Two cells and the gap span 220 around x = 640, so Cell2 starts at 530 + 120 = 650 and stays
  // there while the group is off. Once it is on, the one active cell is centred at 590.
  EXPECT_TRUE(IsNear(RectOf("Cell2"), {{650, 335}, {750, 385}}));
  Node("Row").Get<LayoutGroup>().SetEnabled(true);
  EXPECT_TRUE(IsNear(RectOf("Cell2"), {{590, 335}, {690, 385}}));
}

TEST_F(LayoutTest, OwnKeysWinOverStylesAndIncludes) {
  folder.Write("ui/layouts/card.json",
               R"({"styles": {"small": {"fontSize": 9}}, "size": [10, 10], "fontSize": 5,
    "children": [{"name": "Rank", "style": "small", "text": "#{}"}]})");
  Show(R"({"name": "Card{}", "repeat": 2, "include": "card", "style": "title", "size": [30, 30], "text": "",
           "children": [{"name": "Extra"}]})");
  EXPECT_EQ(RectOf("Card2").Size(), Vec2(30));
  // The include asks for 5, so 40 shows that a node's style beats what it includes.
  EXPECT_EQ(Node("Card2").Get<Text>().style.size, 40);
  EXPECT_EQ(Node("Card2/Rank").Get<Text>().text, "#2");
  EXPECT_EQ(Node("Card2/Rank").Get<Text>().style.size, 9);
  // Included children come before the node's own.
  EXPECT_EQ(Node("Card2/Extra").SiblingIndex(), 1);
}

TEST_F(LayoutTest, AMistakeNamesItsFileAndKey) {
  folder.Write("ui/layouts/loop.json", R"({"children": [{"include": "loop"}]})");
  // The first pattern expects screen1, so its case has to be the first Show of the test.
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"sise": [1, 1]})", "screen1.json.*sise"}, {R"({"image": "nothing"})", "no sprite"},
      {R"({"style": "nothing"})", "no style"},       {R"({"tint": "#FFF"})", "tint.*without"},
      {R"({"anchor": "Middle"})", "anchor.*Middle"}, {R"({"scroll": "Vertical"})", "needs a child"},
      {R"({"include": "loop"})", "contains itself"}};
  for (const auto& [node, message] : kCases) {
    const auto show = [this, text = node] { Show(text); };
    EXPECT_THAT(show, testing::ThrowsMessage<DataError>(testing::ContainsRegex(message)));
  }
}

using ShippedScreens = EngineTest;

TEST_F(ShippedScreens, EveryLayoutBuildsAndEverySpriteShowsSomething) {
  for (const std::string& file : Assets::List("ui/layouts")) {
    const std::string name = std::filesystem::path(file).lexically_relative("ui/layouts").replace_extension();
    EXPECT_NO_THROW(Layout::Build(name, Make("Canvas"))) << name;
  }
  for (const std::string& name : Use<SpriteLibrary>().Names()) {
    const Bitmap bitmap = Use<SpriteLibrary>().Drawing(name).Rasterize(0.25f);
    EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](Color32 pixel) { return pixel.a > 0; })) << name;
  }
}

}  // namespace
}  // namespace engine
