/*
 * Checks small helpers for text, lists, numbers, dates, vectors, transforms and cameras, mainly at
 * their edges. The tests are independent of each other; those on transforms and cameras build
 * scene objects through the engine fixture.
 */
#include "framework/core/extensions/audio_extensions.h"
#include "framework/core/extensions/camera_extensions.h"
#include "framework/core/extensions/color_extensions.h"
#include "framework/core/extensions/date_time_extensions.h"
#include "framework/core/extensions/list_extensions.h"
#include "framework/core/extensions/rect_transform_extensions.h"
#include "framework/core/extensions/string_extension.h"
#include "framework/core/extensions/transform_extensions.h"
#include "framework/core/extensions/value_extensions.h"
#include "framework/core/utils/vector_utils.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

using ExtensionsTest = EngineTest;

TEST_F(ExtensionsTest, Texts) {
  using namespace StringExtension;
  EXPECT_TRUE(IsNullOrWhitespace(" \t\n"));
  EXPECT_FALSE(IsNullOrWhitespace(" a "));
  EXPECT_TRUE(IsNumeric("-1.5") && IsInteger("-15"));
  EXPECT_FALSE(IsInteger("1.5") || IsNumeric("1x") || IsNumeric("nan") || IsNumeric(""));
  // Đ has no Unicode decomposition into D and a mark, so it needs its own mapping.
  EXPECT_EQ(RemoveDiacritics("Đường café 中"), "Duong cafe 中");
  EXPECT_EQ(StripTags("<b>1</b> < 2"), "1 < 2");
  EXPECT_EQ(ToTitleCase("bear TRAP"), "Bear Trap");
  EXPECT_EQ(SplitPascalCase("OpenUIPanel"), "Open UI Panel");
  // Matches do not overlap: five letters hold two pairs, not four.
  EXPECT_EQ(CountOccurrences("aaaaa", "aa"), 2);
}

TEST_F(ExtensionsTest, ListsNumbersAndDates) {
  std::vector list{1, 2};
  // Repeats within the added range are dropped as well, so 3 enters once.
  ArrayAndListExtensions::AddRangeUnique(list, std::vector{2, 3, 3});
  EXPECT_EQ(IListExtensions::ToText(list), "[1, 2, 3]");
  EXPECT_EQ(FloatExtensions::Round(1.236f, 2), 1.24f);
  EXPECT_NEAR(AudioExtensions::DecibelToLinear(AudioExtensions::LinearToDecibel(0.3f)), 0.3f, 1e-6f);
  // The logarithm of 0 has no finite value, so silence gets a fixed floor.
  EXPECT_EQ(AudioExtensions::LinearToDecibel(0), kSilentDecibels);
  EXPECT_EQ(ColorExtensions::Invert(ColorExtensions::Darker(kBlack)), kWhite);
  // Seconds count from 1 January 2015, and 40 days later is 10 February.
  EXPECT_EQ(DateTimeExtensions::ToDayMonthYearDot(TimeUtils::ConvertToDateTime(40 * 86400)), "10.02.2015");
  EXPECT_TRUE(DateTimeExtensions::IsTomorrow(DateTimeExtensions::NextMidnight(TimeUtils::LocalNow())));
}

TEST_F(ExtensionsTest, VectorsAndPoses) {
  // The axis has length 2, so the projection must allow for its length to remove exactly (0, 4,
  // 0).
  EXPECT_TRUE(IsNear(VectorExtensions::Rejection(Vec3(3, 4, 0), Vec3(0, 2, 0)), {3, 0, 0}));
  // The smaller ratio wins: min(10 / 4, 10 / 2) = 2.5 gives 10x5.
  EXPECT_EQ(VectorExtensions::ScaleToFit({4, 2}, {10, 10}), Vec2(10, 5));
  // The factor is not clamped to 1.
  EXPECT_EQ(Vector3Utils::FastLerp(Vector3Utils::Zero, Vector3Utils::One, 3), Vector3Utils::Three);
  SceneObject& object = Make("Object");
  TransformExtensions::Flip(object, Axis::X);
  TransformExtensions::Translate(object, Axis::Z, 2);
  EXPECT_TRUE(IsNear(object.WorldPose().TransformPoint(Vec3(1)), {-1, 1, 3}));
}

TEST_F(ExtensionsTest, ARectangleStaysInPlaceWhenItsPivotMoves) {
  RectTransform& rect = Make("Box").Add<RectTransform>().Place(Anchor::FillBottom, {0, 20}, {-100, 50});
  const Rect before = rect.ScreenRect();
  // Changing the pivot alone would shift the rectangle, so SetPivot has to correct the position,
  // here with one stretched axis.
  RectTransformExtensions::SetPivot(rect, Vec2(1));
  EXPECT_EQ(rect.ScreenRect(), before);
}

TEST_F(ExtensionsTest, TheScreenInWorldUnits) {
  auto& camera = Make("Camera").Add<Camera>();
  camera.lens.fieldOfView = 90;
  camera.Object().SetPosition({0, 0, -9});
  // At 90 degrees the half height equals the distance, 9, and a 16:9 screen makes the half width
  // 16.
  EXPECT_TRUE(IsNear(Vec3(CameraTools::GetScreenRect(&camera).max, 0), {16, 9, 0}));
}

}  // namespace
}  // namespace framework
