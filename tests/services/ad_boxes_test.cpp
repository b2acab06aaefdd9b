/*
 * Checks the two advertisement boxes, banner and rectangle, by where their frames land on the
 * screen and by the events they leave. Each test starts the ads, shows or loads a format, lets the
 * screen settle and then compares corners and tracked events. TakeEvents also empties the log, so
 * where it is called decides which events a later check sees.
 */
#include "engine/ui/rect_transform.h"
#include "services/ads/box_views.h"
#include "tests/services/services_test.h"

namespace services {
namespace {

using enum AdFormat;
using testing::ElementsAre;

class AdBoxTest : public ServicesTest {
 protected:
  /// In pixels from the top left.
  Vec2 CornerOf(std::string_view box) {
    Settle();
    const Rect rect = Find(box)->Child("Frame").Get<RectTransform>().ScreenRect();
    // Screen rectangles count upwards from the bottom, so the top edge is turned over: on a screen
    // 1920 high, a top edge at 750 gives 1170.
    return {std::round(rect.min.x), std::round(Use<Screen>().height - rect.max.y)};
  }
};

TEST_F(AdBoxTest, TheBannerShowsOnceLoadedAndPaysOnceHoweverOftenItWasAskedFor) {
  Faults().noFill = {Banner};
  StartAds();
  Ads().Show(Banner, {}, "");
  Settle();
  EXPECT_FALSE(Find("AdBanner"));

  Faults() = {};
  // Throws away the events of the failed load, so the list at the end holds just the successful
  // one. The earlier Show still counts: the banner appears on loading, without being asked for
  // again.
  TakeEvents();
  Ads().LoadAd(Banner);
  EXPECT_EQ(CornerOf("AdBanner"), Vec2(440, 0));
  EXPECT_TRUE(Ads().IsLoaded(Banner));
  EXPECT_EQ(Online().ads.BoxOf(Banner)->parameters.at("adaptive_banner"), "false");

  Ads().UpdatePositionBanner(AdPosition::BottomRight);
  EXPECT_EQ(CornerOf("AdBanner"), Vec2(880, 664));
  Tap("Frame");
  EXPECT_EQ(Online().analytics.Count("custom_ad_impression"), 1);
  EXPECT_THAT(TakeEvents("AdsBanner"), ElementsAre(Event{"AdsBanner_CallLoad"}, Event{"AdsBanner_LoadDone"},
                                                   Event{"AdsBanner_Click"}));
}

TEST_F(AdBoxTest, FormatsThatAreSwitchedOffCreateNothing) {
  StartAds([](AdManager& ads) { ads.adsConfig = {}; });
  for (const AdsType format : {Banner, MREC, AppOpen}) {
    Ads().LoadAd(format);
    Ads().Show(format, {}, "");
    Settle();
    EXPECT_EQ(Online().ads.RecordOf(format).loadRequests, 0);
  }
  EXPECT_THAT(TakeEvents("AdsMREC"), testing::IsEmpty());
}

TEST_F(AdBoxTest, TheRectangleStandsAtEachOfItsThirteenPositions) {
  // At density 3 this screen is 360 by 640 units. A 300 by 250 box is therefore centred at x =
  // (360 - 300) / 2 = 30 and stands at the bottom at y = 640 - 250 = 390. The table is in units,
  // and multiplying by 3 gives pixels.
  Use<Screen>() = {.width = 1080, .height = 1920};
  Online().ads.fixedDensity = 3;
  StartAds([](AdManager& ads) { ads.adsConfig.shouldShowMREC = true; });
  Ads().Show(MREC, {}, "shop");

  using enum MRECPos;
  const std::pair<MRECPos, Vec2> corners[] = {
      {TopCenter, {30, 0}},
      {BottomCenter, {30, 390}},
      {CenterLeft, {0, 195}},
      {CenterRigh, {60, 195}},
      {Centered, {30, 195}},
      {TopCenterCenter, {30, 35}},
      {BottomCenterCenter, {30, 355}},
      {CenterCenterLeft, {-60, 195}},
      {CenterCenterRigh, {120, 195}},
      {TopLeft, {0, 0}},
      {TopRight, {60, 0}},
      {BottomLeft, {0, 390}},
      {BottomRight, {60, 390}},
  };
  for (const auto& [position, corner] : corners) {
    SCOPED_TRACE(NameOf(position));
    EXPECT_EQ(ExtensionApplovinModule::GetPositionBannerExtra(position, kMrecSize), corner);
    Ads().UpdatePositionMREC(position);
    EXPECT_EQ(CornerOf("AdMREC"), corner * 3.0f);
  }
  EXPECT_FALSE(Ads().IsLoaded(MREC));
  // Thirteen moves add no event to the one load and the one show.
  EXPECT_THAT(TakeEvents("AdsMREC"),
              ElementsAre(Event{"AdsMREC_CallLoad"}, Event{"AdsMREC_CallShow", {{"placement", "shop"}}}));

  Ads().Hide(MREC);
  Settle();
  EXPECT_FALSE(Find("AdMREC"));
}

}  // namespace
}  // namespace services
