/*
 * Draws user interface and world labels into an offscreen window of 1280 by 720 and checks them by
 * counting pixels of a colour. Draw stores the current frame in picture and Count reads only that
 * copy, so each change needs another Draw before it can be counted. Positions are in pixels from
 * the bottom left, and elements without an anchor sit in the centre.
 */
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/text/world_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/canvas_test.h"

namespace engine {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kGreen = Color::Hex(0x00FF00);
constexpr Color kBlue = Color::Hex(0x0000FF);
constexpr Rect kEverywhere{{0, 0}, {1280, 720}};

class CanvasPictureTest : public CanvasTest {
 protected:
  CanvasPictureTest() {
    OpenWindow({.isOffscreen = true});
    // Black matches none of the colours counted below, so the background adds nothing.
    Make("Camera").Add<Camera>().background = kBlack;
  }

  void Draw() { picture = Use<Renderer>().Capture(); }

  int Count(Color color, const Rect& area = kEverywhere) const {
    int count = 0;
    for (int y = area.min.y; y < area.max.y; ++y) {
      for (int x = area.min.x; x < area.max.x; ++x) {
        const Color off = picture.At(x, y).ToColor() - color;
        // Alpha is left out, and the narrow tolerance drops edge pixels blended with their
        // surroundings.
        count += Length(Vec3(off.r, off.g, off.b)) < 0.03f;
      }
    }
    return count;
  }

  Bitmap picture;
};

TEST_F(CanvasPictureTest, LatinAndChineseTextIsDrawnInItsColoursInsideItsBox) {
  Show(R"({"name": "Label", "size": [400, 100], "fontSize": 200, "outlineColor": "#00F",
           "text": "<color=#F00>Hi</color> <color=#0F0>一一</color>"})");
  Draw();
  const int flatStrokes = Count(kGreen);
  EXPECT_GT(Count(kRed, {{440, 310}, {640, 410}}), 1000);
  EXPECT_GT(flatStrokes, 1000);
  // The label covers x 440 to 840 and y 310 to 410. All green must lie in a flat band inside it.
  EXPECT_EQ(Count(kGreen, {{560, 340}, {840, 385}}), flatStrokes)
      << "a flat stroke, and no box for a missing glyph";
  EXPECT_GT(Count(kBlue), 2000);

  Node("Label").Get<Text>().text = "<color=#0F0>Hi 神话</color>";
  Draw();
  EXPECT_GT(Count(kGreen, {{600, 310}, {840, 410}}), 2 * flatStrokes);
  EXPECT_EQ(Count(kRed), 0);
}

TEST_F(CanvasPictureTest, OnlyDarkGlyphsGetALightOutline) {
  Show(R"({"fontSize": 100, "text": "<color=#5E2A91>Epic</color>\n\n<color=#FF0000>Legend</color>"})");
  Draw();
  const Color light = Color::Hex(0xF6F0FF);
  // The blank line puts Epic in the upper half and Legend in the lower.
  EXPECT_GT(Count(light, {{0, 360}, {1280, 720}}), 2000);
  EXPECT_EQ(Count(light, {{0, 0}, {1280, 360}}), 0);
}

TEST_F(CanvasPictureTest, ImagesAreFilledClippedFadedAndSliced) {
  Show(R"({"anchor": "BottomLeft", "size": [100, 100], "image": "", "tint": "#F00", "fill": 0.25},
          {"name": "Pie", "anchor": "TopLeft", "size": [100, 100], "image": "", "fill": 0.25, "fillMethod": "Radial"},
          {"anchor": "Top", "size": [30, 20], "clip": true, "children": [{"size": [500, 500], "image": "", "tint": "#0F0"}]},
          {"anchor": "Right", "size": [10, 10], "group": 0.5, "children": [{"image": "", "tint": "#FF0"}]},
          {"size": [400, 100], "image": "round", "tint": "#00F"})");
  Draw();
  // A quarter of 100 by 100 is 2500, as a strip 25 wide and as the pie's upper right quarter. The
  // clip cuts the child of 500 by 500 to 30 * 20 = 600, and yellow at half strength over black is
  // (0.5, 0.5, 0).
  EXPECT_EQ(Count(kRed, {{0, 0}, {25, 100}}), 2500);
  EXPECT_EQ(Count(kRed), 2500);
  EXPECT_EQ(Count(kWhite, {{50, 670}, {100, 720}}), 2500);
  EXPECT_EQ(Count(kWhite), 2500);
  EXPECT_EQ(Count(kGreen), 600);
  EXPECT_EQ(Count({0.5f, 0.5f, 0}), 100);
  EXPECT_NEAR(Count(kBlue), 400 * 100 - (4 - 3.14f) * 16 * 16, 80) << "the corners keep their radius of 16";
}

TEST_F(CanvasPictureTest, APngIsShownUprightAndKeepsItsAspect) {
  Bitmap flag(320, 160, kRed);
  std::fill_n(flag.pixels.begin(), 320 * 80, kBlue);
  flag.SavePng(folder.PathOf("flag.png"));
  Show(R"({"name": "Flag", "size": [80, 80], "image": "", "keepAspect": true})");
  Node("Flag").Get<Image>().sprite = Sprite::FromPng("flag.png");
  Draw();
  // At 2 to 1 the flag fills 80 by 40 of its square, from y 340 to 380, and its red half is 80 *
  // 20 = 1600.
  EXPECT_EQ(Count(kRed, {{600, 360}, {680, 380}}), 1600);
  EXPECT_EQ(Count(kBlue), 1600);
}

TEST_F(CanvasPictureTest, AWorldLabelStopsGrowingUpCloseAndFadesOutOfRange) {
  auto& label = Make("Label").Add<WorldText>("Gold", 1.0f);
  label.color = kGreen;
  const auto pixelsAt = [&](float distance) {
    label.Object().SetPosition({0, 0, distance});
    Draw();
    return Count(kGreen);
  };
  const int near = pixelsAt(10);
  EXPECT_GT(near, 1000);
  EXPECT_NEAR(pixelsAt(5), near, 20);
  EXPECT_EQ(pixelsAt(2.5f), 0);
  // Twice the distance halves both sides, leaving about a quarter of the area.
  EXPECT_LT(pixelsAt(20), near / 3);
  EXPECT_EQ(pixelsAt(-8), 0);
  label.range = 7;
  EXPECT_EQ(pixelsAt(8), 0);
}

TEST_F(CanvasPictureTest, AWorldLabelsIconStandsBeforeItsTextOrAloneInTheMiddle) {
  auto& label = Make("Label").Add<WorldText>("", 1.0f);
  label.Object().SetPosition({0, 0, 10});
  label.color = kGreen;
  label.icon = [] { return TextureRegion{}; };
  const Rect rightHalf{{640, 0}, {1280, 720}};
  Draw();
  const int alone = Count(kWhite);
  EXPECT_GT(alone, 1000);
  // Alone, the icon is centred on x = 640, so the middle halves it; with text it moves wholly to
  // the left.
  EXPECT_EQ(Count(kWhite, rightHalf), alone / 2);

  label.text = "Gold";
  Draw();
  EXPECT_NEAR(Count(kWhite), alone, alone / 20);
  EXPECT_EQ(Count(kWhite, rightHalf), 0);
  EXPECT_GT(Count(kGreen, rightHalf), 200);
}

TEST_F(CanvasPictureTest, AWallHidesAWorldLabel) {
  auto& label = Make("Label").Add<WorldText>("Gold", 1.0f);
  label.color = kGreen;
  label.Object().SetPosition({0, 0, 10});
  const auto wall = std::make_shared<Mesh>();
  // The wall stands one unit before the label and starts at x = 0, so it covers just the right
  // half.
  wall->AddQuad({0, -5, 9}, {0, 5, 9}, {5, 5, 9}, {5, -5, 9});
  Make("Wall").Add<MeshRenderer>(wall);
  Draw();
  EXPECT_GT(Count(kGreen), 200);
  EXPECT_EQ(Count(kGreen, {{640, 0}, {1280, 720}}), 0);
}

TEST_F(CanvasPictureTest, AnImageShowsWhatACameraDrawsIntoItsTarget) {
  auto& camera = Make("Preview").Add<Camera>();
  camera.target = Texture::RenderTarget(64, 64);
  camera.background = kRed;
  Show(R"({"name": "View", "size": [100, 50], "image": ""})");
  Node("View").Get<Image>().sprite = Sprite::FromTexture(camera.target);
  Draw();
  // The camera fills its target within the same capture, and the image stretches the square target
  // to 100 * 50 = 5000 pixels.
  EXPECT_EQ(Count(kRed), 5000);
}

}  // namespace
}  // namespace engine
