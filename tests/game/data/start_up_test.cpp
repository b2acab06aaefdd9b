#include <gmock/gmock.h>

#include "content/game_setup.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_manager.h"
#include "game/data/loading/loading_scene.h"
#include "game/data/loading/network_error_panel.h"
#include "services/ads/ad_manager.h"
#include "services/remote_config/remote_config_manager.h"
#include "standins/standins.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class StartUp : public EngineTest {
 protected:
  // Dereferences the result of the search, so it may be called only while the loading scene is the
  // current one.
  static LoadingScene& Loading() { return *Use<Scene>().Find<LoadingScene>(); }

  /// Game seconds from the launch to the game scene. The app-open advertisement is closed at once.
  double SecondsToGameScene() {
    // The condition clicks whatever sheet is open whenever it is checked, so an advertisement adds
    // next to no time. A failed expectation does not end the helper: after 30 seconds without the
    // game scene it still returns the time.
    EXPECT_TRUE(StepUntil(
        [&] {
          if (const SceneObject* sheet = providers.sheets.Current())
            sheet->Child("AdContinue").Get<Button>().Click();
          return Use<Scene>().Name() == "Scn_GamePlay";
        },
        30));
    return Time::Now();
  }
  int AppOpenAdsShown() const { return providers.ads.RecordOf(AdFormat::AppOpen).impressions; }

  const standins::StandinSettings noDelays;
  // Members are initialised in the order of declaration, so `noDelays` has to stand above this
  // line.
  standins::Standins& providers = standins::Install(noDelays);
};

TEST_F(StartUp, WithQuickProvidersTheGameBeginsAfterTheAppOpenAdvertisement) {
  providers.settings.delays.fetch = 0.5f;
  content::StartGame();
  EXPECT_NEAR(SecondsToGameScene(), 3.7, 0.2);

  EXPECT_EQ(AppOpenAdsShown(), 1);
  EXPECT_EQ(providers.analytics.userProperties["is_developer"], "false");
  EXPECT_EQ(providers.attribution.lastRevenue.amount,
            providers.ads.RecordOf(AdFormat::AppOpen).lastImpression.revenue);
  EXPECT_EQ(providers.attribution.lastRevenue.currency, "USD");
  EXPECT_TRUE(StepUntil([] { return AdManager::Instance()->IsLoaded(AdsType::Rewarded); }));
}

TEST_F(StartUp, SilentProvidersShareOneTwelveSecondLimit) {
  // Neither the fetch nor the advertisement can succeed here. Two waits of twelve seconds in a row
  // would take at least 24, so a result near 14.2 shows that they share one limit.
  providers.settings.faults.fetch = standins::FetchFault::NoAnswer;
  providers.settings.faults.noFill = {AdFormat::AppOpen};
  content::StartGame();
  EXPECT_NEAR(SecondsToGameScene(), 14.2, 0.15);
}

TEST_F(StartUp, APlayerWhoRemovedAdvertisementsSeesNone) {
  Use<Preferences>().SetInt("no_ads", 1);
  content::StartGame();
  SecondsToGameScene();
  EXPECT_EQ(AppOpenAdsShown(), 0);
}

class RemoteSwitch : public StartUp, public testing::WithParamInterface<bool> {};

TEST_P(RemoteSwitch, DecidesWhetherTheCappingIsAppliedAndTheIosModeLeft) {
  const bool isOn = GetParam();
  content::StartGame([](GameData& data) {
    data.gameConfig.is_ios = true;
    data.gameConfig.inter_capping = 77;
    data.gameConfig.inter_after_reward_time = 88;
  });
  // Set after the start but before the first step, so that no frame sees another value.
  Loading().remoteConfigManager->Get<RemoteConfigManager>().remoteConfigData.isGetRemoteConfig = isOn;
  SecondsToGameScene();

  EXPECT_EQ(Config().is_ios, !isOn);
  // Comparing the match with `isOn` tests both ways at once: 77 must arrive when the switch is on
  // and must not when it is off.
  EXPECT_EQ(AdManager::Instance()->adsConfig.interAdsIntervalTime == 77, isOn);
  EXPECT_EQ(AdManager::Instance()->adsConfig.interAfterRewardTime == 88, isOn);
}

INSTANTIATE_TEST_SUITE_P(StartUp, RemoteSwitch, testing::Bool());

TEST_F(StartUp, TheTextsTakeTurnsWhileTheBarFills) {
  content::StartGame();
  // With three texts the turn comes round to the first again within the six samples.
  Loading().loadings.resize(3);
  const std::vector<std::string> texts = Loading().loadings;
  // This offset puts the samples at 0.25, 0.75, 1.25 seconds and so on up to 2.75. The bar is
  // still empty at the second and over 0.8 at the last.
  StepSeconds(0.25);
  std::vector<std::string> shown;
  std::vector<float> fills;
  for (int i = 0; i < 6; ++i) {
    shown.push_back(Loading().loadingTxt->text);
    fills.push_back(Loading().imgFill->fillAmount);
    if (i < 5) StepSeconds(0.5);
  }
  EXPECT_THAT(shown, testing::ElementsAre(texts[0], texts[0], texts[1], texts[2], texts[0], texts[1]));
  EXPECT_EQ(fills[1], 0);
  EXPECT_TRUE(std::ranges::is_sorted(fills));
  EXPECT_GT(fills.back(), 0.8f);
}

TEST_F(StartUp, TheOfflineNoticeComesBackAfterATapAndDoesNotStopTheLoading) {
  providers.settings.faults.offline = true;
  content::StartGame();
  Step(2);
  NetworkErrorPanel2& notice = *Loading().networkErrorPanel2;
  ASSERT_TRUE(notice.IsActive);
  notice.Object().Get<Button>().Click();
  EXPECT_FALSE(notice.IsActive);
  // The click hid the notice, but the providers are still offline, so one frame is enough to bring
  // it back.
  Step();
  EXPECT_TRUE(notice.IsActive);

  providers.settings.faults.offline = false;
  Step(2);
  EXPECT_FALSE(notice.IsActive);
  // Offline again for the rest of the loading, which must still end in about the time that silent
  // providers take.
  providers.settings.faults.offline = true;
  EXPECT_LT(SecondsToGameScene(), 14.4);
}

}  // namespace
}  // namespace game
