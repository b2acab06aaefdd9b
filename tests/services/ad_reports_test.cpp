/*
 * Checks what the ads report: the tracked events of each full-screen format, the revenue event on
 * the bus and in analytics, and the repeated load requests. Tests set faults and delays, start the
 * ads and step time, then compare whole event lists, so both order and number matter. Settings
 * that the ads read while starting are made before StartAds.
 */
#include "tests/services/services_test.h"

namespace services {
namespace {

using enum AdFormat;
using testing::ElementsAre;
using AdReportTest = ServicesTest;

// The interval is text in whole seconds: a load that takes 2.5 s is reported as "2".
Event Loaded(std::string name, std::string seconds) { return {name, {{"load_interval", seconds}}}; }
Event Placed(std::string name, std::string placement) { return {name, {{"placement", placement}}}; }

struct RevenueListener : Tracked {
  // Keeps a copy of each event, so the test can look at them after the ads have closed.
  void OnPaid(const AdsRevPaidEvent& event) { heard.push_back(event); }

  std::vector<AdsRevPaidEvent> heard;
};

TEST_F(AdReportTest, EachFullScreenFormatTracksItsWholeLife) {
  // Names are compared letter for letter and differ between formats, such as AdsInter_Display
  // beside AdsReward_Displayed. An early request, made before anything has loaded, leaves a
  // PassedLogic for app-open and interstitial but nothing for rewarded.
  const std::pair<AdsType, std::vector<Event>> lives[] = {
      {AppOpen,
       {{"AdsAOA_CallLoad"},
        Loaded("AdsAOA_LoadFailded", "2"),
        {"AdsAOA_CallLoad"},
        Placed("AdsAOA_PassedLogic", "early"),
        Loaded("AdsAOA_LoadDone", "2"),
        Placed("AdsAOA_CallShow", "p"),
        Placed("AdsAOA_PassedLogic", "p"),
        {"AdsAOA_Displayed"},
        {"AdsAOA_CallLoad"},
        {"AdsAOA_Closed"},
        {"AdsAOA_CallLoad"}}},
      {Interstitial,
       {{"AdsInter_CallLoad"},
        Loaded("AdsInter_LoadFailed", "2"),
        {"AdsInter_CallLoad"},
        Placed("AdsInter_PassedLogic", "early"),
        Loaded("AdsInter_LoadDone", "2"),
        Placed("AdsInter_CallShow", "p"),
        Placed("AdsInter_PassedLogic", "p"),
        {"AdsInter_Display"},
        {"AdsInter_CallLoad"},
        {"AdsInter_Click"},
        {"AdsInter_CallLoad"}}},
      {Rewarded,
       {{"AdsReward_CallLoad"},
        Loaded("AdsReward_LoadFailed", "2"),
        {"AdsReward_CallLoad"},
        Loaded("AdsReward_LoadDone", "2"),
        Placed("AdsReward_CallShow", "p"),
        Placed("AdsReward_PassedLogic", "p"),
        {"AdsReward_Displayed"},
        {"AdsReward_CallLoad"},
        {"AdsReward_Click"},
        {"AdsReward_CallLoad"}}},
  };
  for (const auto& [format, expected] : lives) {
    // Starts afresh for each format, so no loaded ad, capping or event carries over from the one
    // before.
    Relaunch();
    Delays().adLoad = 2.5f;
    // The first load is answered after 2.5 s, within the three seconds stepped, and finds nothing.
    // Once the faults are cleared, the next load succeeds in the following three seconds, after
    // the early request.
    Faults().noFill = {Interstitial, Rewarded, AppOpen};
    StartAds();
    StepSeconds(3);
    Faults() = {};
    Ads().Show(format, {}, "early");
    StepSeconds(3);
    Ads().Show(format, {}, "p");
    Tap("AdCreative");
    Tap("AdClose");
    // Six letters are enough to tell the formats apart: AdsAOA, AdsInt and AdsRew.
    EXPECT_EQ(TakeEvents(expected.front().name.substr(0, 6)), expected);
  }
}

TEST_F(AdReportTest, AFailedDisplayIsTrackedAndTheFormatLoadsAgain) {
  StartAds();
  for (const auto& [format, event] : {std::pair{Interstitial, "AdsInter_DisplayFailed"},
                                      std::pair{Rewarded, "AdsReward_FailedToDisplay"}}) {
    Faults().failedDisplay = {format};
    Ads().Show(format, {}, "");
    Settle();
    EXPECT_EQ(Online().analytics.Count(event), 1);
    // The ad that failed to display is used up, so being loaded here means a new one was fetched.
    EXPECT_TRUE(Ads().IsLoaded(format));
  }
}

TEST_F(AdReportTest, AnImpressionReachesTheEventBusAndAnalytics) {
  // Platform and country are set before the ads start; they come back in the report as the
  // "ios-rewarded" unit and "NZ".
  Use<Application>().platform = RuntimePlatform::IPhone;
  Online().settings.countryCode = "NZ";
  StartAds();
  RevenueListener listener;
  EventManager::Instance().AddListener<AdsRevPaidEvent>(&listener, &RevenueListener::OnPaid);

  Ads().ShowInterstitialAds("ads_break");
  Tap("AdClose");
  // Drops the interstitial's own impression event, so the last check sees just the rewarded one,
  // while the listener has heard both.
  TakeEvents();
  Ads().ShowRewardedVideo({}, {}, "ads_x2gold");
  Settle();

  ASSERT_EQ(listener.heard.size(), 2u);
  EXPECT_EQ(listener.heard[0].adsType, Interstitial);
  EXPECT_EQ(listener.heard[0].info.placement, "");
  EXPECT_EQ(listener.heard[1].adUnitId, "ios-rewarded");
  EXPECT_EQ(listener.heard[1].info.placement, "ads_x2gold");
  EXPECT_THAT(TakeEvents("custom"), ElementsAre(Event{"custom_ad_impression",
                                                      {{"ad_platform", "AppLovin"},
                                                       {"ad_source", "Local stand-in"},
                                                       {"ad_unit_name", "ios-rewarded"},
                                                       {"ad_format", "Rewarded"},
                                                       {"ad_creative", "placeholder"},
                                                       {"country", "NZ"},
                                                       {"value", 0.012},
                                                       {"currency", "USD"}}}));
}

TEST_F(AdReportTest, AnUnansweredLoadIsRepeatedAfterSevenSeconds) {
  Faults().failedAdsStart = true;
  StartAds();
  // A reference to the live counter, so both checks read the current number.
  const int& requests = Online().ads.RecordOf(Rewarded).loadRequests;
  // Checked on both sides of the limit: one request at 6.7 s and the second by 7 s.
  StepSeconds(6.7);
  EXPECT_EQ(requests, 1);
  StepSeconds(0.3);
  EXPECT_EQ(requests, 2);
}

TEST_F(AdReportTest, AFailedLoadIsRepeatedAtEachCheckButNotTheBanners) {
  Faults().noFill = {Rewarded, Banner};
  // With a check every 2 s, nine seconds hold checks at 2, 4, 6 and 8. Together with the first
  // request that makes five. The interstitial loaded at once and is not asked for again.
  StartAds([](AdManager& ads) { ads.adsConfig.checkLoadAdsInterval = 2; });
  StepSeconds(9);
  EXPECT_EQ(Online().ads.RecordOf(Rewarded).loadRequests, 5);
  EXPECT_EQ(Online().ads.RecordOf(Interstitial).loadRequests, 1);
  EXPECT_THAT(TakeEvents("AdsBanner"),
              ElementsAre(Event{"AdsBanner_CallLoad"}, Event{"AdsBanner_LoadFailed"}));

  // Asking for a format that is already loaded just logs that fact.
  Ads().LoadAd(Interstitial);
  EXPECT_EQ(Logged("AdView Has+Interstitial"), 1);
}

TEST_F(AdReportTest, TestAdsOpenTheDebugger) {
  StartAds([](AdManager& ads) { ads.adsConfig.isTestAds = true; });
  Tap("DebuggerClose");
  EXPECT_FALSE(Online().sheets.Current());
}

}  // namespace
}  // namespace services
