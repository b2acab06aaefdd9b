/*
 * Follows a request for an advertisement from the call to its outcome: a card comes up and pays
 * when it is watched, or the caller hears that nothing was shown. The fixture passes two counters
 * as those callbacks, and the tests compare them after watching, closing, pausing or failing.
 * Capping between ads depends on simulated time, so the seconds stepped between requests decide
 * whether the next one is granted.
 */
#include "engine/platform/input.h"
#include "tests/services/services_test.h"

namespace services {
namespace {

using enum AdFormat;

class AdRequestTest : public ServicesTest {
 protected:
  /// Asks, and gives the format of the card that comes up.
  std::optional<AdsType> Request(AdsType type) {
    // The counters add up over all requests of a test, so a loop either resets them or expects a
    // running total. The result is empty when no full-screen card is up.
    Ads().Show(type, paid.Call(), "here", notShown.Call());
    Settle();
    return Online().ads.FullScreenFormat();
  }

  Counter paid;
  Counter notShown;
};

TEST_F(AdRequestTest, ARewardedVideoPausesTheGameAndPaysOnceWhenWatched) {
  StartAds();
  EXPECT_EQ(Request(Rewarded), Rewarded);
  EXPECT_TRUE(Use<Application>().IsPausedBy(PauseReason::Covered));
  EXPECT_FALSE(Find("AdContinue")->IsActive());

  WatchToTheEnd();
  EXPECT_EQ(paid.calls, 1);
  EXPECT_EQ(notShown.calls, 0);
  EXPECT_FALSE(Use<Application>().IsPaused()) << "the resume must not open an app-open advertisement";
  EXPECT_FALSE(Ads().isShowingAds);
}

TEST_F(AdRequestTest, AVideoClosedEarlyEarnsNothingButStillCaps) {
  StartAds();
  Request(Rewarded);
  Use<Input>().SetKey(Key::Escape, true);
  Settle();
  EXPECT_FALSE(Find("AdCard"));
  EXPECT_FALSE(Ads().isShowingAds);
  // Closing early still starts the waiting time for interstitials and app-open ads, although
  // nothing was earned.
  EXPECT_FALSE(Ads().CheckTimeShowInter());
  EXPECT_FALSE(Ads().CheckTimeShowOpen());

  // A reward that arrives after the card has closed must find no callback left to call.
  Online().ads.Events(Rewarded).rewardReceived.Emit();
  EXPECT_EQ(paid.calls + notShown.calls, 0);
}

TEST_F(AdRequestTest, ARewardReportedTwicePaysOnce) {
  StartAds();
  Request(Rewarded);
  // An extra report while the card is up; watching to the end brings the regular one, and together
  // they may pay once.
  Online().ads.Events(Rewarded).rewardReceived.Emit();
  WatchToTheEnd();
  EXPECT_EQ(paid.calls, 1);
}

TEST_F(AdRequestTest, TheCountdownStandsStillOutOfFocus) {
  StartAds();
  Request(Rewarded);
  Use<Application>().SetPaused(PauseReason::OutOfFocus, true);
  // Ten seconds out of focus must not count as watching, so closing right after the return pays
  // nothing.
  StepSeconds(10);
  Use<Application>().SetPaused(PauseReason::OutOfFocus, false);
  Tap("AdClose");
  EXPECT_EQ(paid.calls, 0);
}

TEST_F(AdRequestTest, ASecondTapNeitherPaysTwiceNorLosesTheFirst) {
  StartAds();
  Counter first;
  // This card stays up while the next three calls arrive. The two made through Request are each
  // told that nothing was shown, and the interstitials leave no impression.
  Ads().ShowRewardedVideo(first.Call(), {}, "first");
  Request(Rewarded);
  Request(Interstitial);
  Ads().ShowInterNow("now");
  WatchToTheEnd();
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(paid.calls, 0);
  EXPECT_EQ(notShown.calls, 2);
  EXPECT_EQ(Online().ads.RecordOf(Interstitial).impressions, 0);
}

TEST_F(AdRequestTest, TheCardOutlivesItsSceneAndTheCallbackDoesNot) {
  StartAds();
  int calls = 0;
  // The callback is tied to the Chest object. Loading another scene removes that object, so the
  // reward is dropped, while the card stays and can be finished.
  Ads().Show(Rewarded, {&Make("Chest"), [&] { ++calls; }}, "");
  Settle();
  Use<Scene>().SetRecipes({{"Next", [](Scene&) {}}});
  Use<Scene>().Load(0);
  WatchToTheEnd();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Ads().isShowingAds);
}

TEST_F(AdRequestTest, AFakedVideoPaysInsideTheCall) {
  StartAds([](AdManager& ads) { ads.isFakeReward = true; });
  Ads().ShowRewardedVideo(paid.Call(), {}, "");
  // Checked before any time passes, as a faked reward is paid within the call itself.
  EXPECT_EQ(paid.calls, 1);
  Settle();
  EXPECT_FALSE(Find("AdCard"));
}

TEST_F(AdRequestTest, AnInterstitialStandsInForAMissingVideoDespiteCappingAndNoAds) {
  Faults().noFill = {Rewarded};
  StartAds();
  Ads().OnFake(true, true, true, false);
  // The second round follows at once, inside the usual waiting time. Payment comes on closing: in
  // round 2 the counter reads 1 while the card is up and 2 afterwards.
  for (const int round : {1, 2}) {
    EXPECT_EQ(Request(Rewarded), Interstitial);
    EXPECT_EQ(paid.calls, round - 1);
    Tap("AdClose");
    EXPECT_EQ(paid.calls, round);
  }
}

TEST_F(AdRequestTest, WhatDoesNotComeOnScreenPaysNothingAndSaysSo) {
  // Fields a row leaves out keep their defaults: no faults, and an empty function for the
  // configuration.
  const struct {
    const char* name;
    AdsType request;
    standins::Faults faults;
    std::function<void(AdManager&)> configure;
  } cases[] = {
      {"nothing loaded", Rewarded, {.noFill = {Rewarded, Interstitial}}},
      {"video fails", Rewarded, {.failedDisplay = {Rewarded}}},
      {"fallback fails", Rewarded, {.noFill = {Rewarded}, .failedDisplay = {Interstitial}}},
      {"offline", Rewarded, {.offline = true}},
      {"network never starts", Rewarded, {.failedAdsStart = true}},
      {"no fill", Interstitial, {.noFill = {Interstitial}}},
      {"interstitial fails", Interstitial, {.failedDisplay = {Interstitial}}},
      {"faked", Interstitial, {}, [](AdManager& ads) { ads.isFakeInter = true; }},
      {"switched off", Interstitial, {}, [](AdManager& ads) { ads.adsConfig = {}; }},
  };
  for (const auto& [name, request, faults, configure] : cases) {
    SCOPED_TRACE(name);
    Relaunch();
    Faults() = faults;
    StartAds(configure);
    // The counter belongs to the fixture and outlives the relaunch. The paid counter needs no
    // reset, because it has to stay at zero through all the cases.
    notShown.calls = 0;
    EXPECT_EQ(Request(request), std::nullopt);
    EXPECT_EQ(paid.calls, 0);
    EXPECT_EQ(notShown.calls, 1);
    EXPECT_FALSE(Ads().isShowingAds);
  }
}

TEST_F(AdRequestTest, ABrokenConfigurationIsReportedAndItsRequestsRefused) {
  const std::pair<const char*, std::function<void(AdManager&)>> cases[] = {
      {"no ad module", [](AdManager& ads) { ads.adsNetworkConfig.adsModule = AdsModuleType::YodoAds; }},
      {"has no key", [](AdManager& ads) { ads.adsNetworkConfig.extras.clear(); }},
      {"no ad unit id for Interstitial", [](AdManager& ads) { ads.AndroidUnitId.erase(Interstitial); }},
  };
  for (const auto& [report, configure] : cases) {
    SCOPED_TRACE(report);
    Relaunch();
    StartAds(configure);
    notShown.calls = 0;
    EXPECT_EQ(Logged(report), 1);
    EXPECT_EQ(Request(Interstitial), std::nullopt);
    EXPECT_EQ(notShown.calls, 1);

    // These calls have no check of their own; the manager just has to get through them with its
    // configuration broken.
    Ads().OnFake(true, true, true, false);
    Ads().UpdatePositionBanner(AdPosition::Centered);
    Ads().UpdatePositionMREC(MRECPos::Centered);
    LeaveAndComeBack();
  }
}

TEST_F(AdRequestTest, AnInterstitialWaitsForTheIntervalAfterEitherFormat) {
  for (const AdsType before : {Interstitial, Rewarded}) {
    Relaunch();
    StartAds();
    ASSERT_EQ(Request(before), before);
    WatchToTheEnd();
    // The interval is 30 s: refused after 29, without leaving a single event, and granted one
    // second later.
    StepSeconds(29);
    TakeEvents();
    EXPECT_EQ(Request(Interstitial), std::nullopt);
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());
    StepSeconds(1);
    EXPECT_EQ(Request(Interstitial), Interstitial);
  }
  // Each round pays for the ad watched first and refuses one. The interstitial that ends the round
  // is never closed and so adds nothing.
  EXPECT_EQ(paid.calls, 2);
  EXPECT_EQ(notShown.calls, 2);
}

TEST_F(AdRequestTest, ComingBackShowsAnAppOpenAdvertisementOncePerInterval) {
  StartAds();
  const int& shown = Online().ads.RecordOf(AppOpen).impressions;
  EXPECT_EQ(Request(AppOpen), AppOpen);
  Tap("AdClose");
  // Coming back right after an app-open ad must not show another; 120 s later it may.
  LeaveAndComeBack();
  EXPECT_EQ(shown, 1);

  StepSeconds(120);
  LeaveAndComeBack();
  EXPECT_EQ(shown, 2);

  // Even a card that stays up for longer than the interval is not followed by the next.
  StepSeconds(130);
  Tap("AdClose");
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(paid.calls, 0);
}

TEST_F(AdRequestTest, NoAdsLeavesOnlyRewardedVideos) {
  StartAds();
  // The banner is up before ads are turned off, so its absence later shows that it was taken down
  // and not merely refused.
  Request(Banner);
  ASSERT_TRUE(Find("AdBanner"));

  Ads().OnFake(true, true, true, false);
  LeaveAndComeBack();
  Request(Banner);
  EXPECT_FALSE(Find("AdBanner"));
  EXPECT_EQ(Request(Interstitial), std::nullopt);
  EXPECT_EQ(Request(Rewarded), Rewarded);
}

}  // namespace
}  // namespace services
