/*
 * Fills in what sets the three full-screen formats apart: when they may load or show, and when
 * their caller hears the outcome. The app-open format keeps no request. The other two store theirs
 * in `Begin`, which also raises the manager's `isShowingAds`, and `End` undoes both on dismissal
 * or on a failed display. An interstitial runs its callback on dismissal, a rewarded video when
 * the reward arrives.
 */
#include "services/ads/full_screen_views.h"

#include <utility>

#include "engine/core/log.h"
#include "services/ads/ad_manager.h"
#include "services/tracking/tracking_manager.h"

namespace services {
namespace {

// Dashboards know the events by these exact names, slips included.
constexpr AdReports kAppOpenReports{
    .callLoad = {"AOA call load", "AdsAOA_CallLoad"},
    .loaded = {"AOA Done", "AdsAOA_LoadDone"},
    .loadFailed = {"AOA Failed", "AdsAOA_LoadFailded"},
    .callShow = {"AOA Call Show", "AdsAOA_CallShow"},
    .passedLogic = "AdsAOA_PassedLogic",
    .displayed = "AdsAOA_Displayed",
};
constexpr AdReports kInterstitialReports{
    .callLoad = {"Inter Call Load", "AdsInter_CallLoad"},
    .loaded = {"Inter Loaded", "AdsInter_LoadDone"},
    .loadFailed = {"Inter Load Failed", "AdsInter_LoadFailed"},
    .callShow = {"Inter Call Show", "AdsInter_CallShow"},
    .passedLogic = "AdsInter_PassedLogic",
    .displayed = "AdsInter_Display",
};
constexpr AdReports kRewardReports{
    .callLoad = {"Reward Call Load", "AdsReward_CallLoad"},
    .loaded = {"Reward Loaded", "AdsReward_LoadDone"},
    .loadFailed = {"Reward Load Failed", "AdsReward_LoadFailed"},
    .callShow = {"Reward Call Show", "AdsReward_CallShow"},
    .passedLogic = "AdsReward_PassedLogic",
    .displayed = "AdsReward_Displayed",
};

}  // namespace

AOAView::AOAView(AdManager& manager, std::string adUnit)
    : AdsCallShow(manager, {AdsType::AppOpen, std::move(adUnit)}, kAppOpenReports) {
  OnHidden([] { TrackingManager::TrackEvent("AdsAOA_Closed"); });
  // Loading starts here and not in the base constructor, where a virtual call could not yet reach
  // this class's `IsWanted`.
  Load();
}

bool AOAView::IsWanted() const { return Config().shouldShowAppOpen; }

bool AOAView::IsAdsLoaded() const { return IsWanted() && AdsCallShow::IsAdsLoaded(); }

void AOAView::Show(const AdRequest& request) {
  // A request refused here ends without `notShown`.
  if (IsWanted() && Manager().CheckTimeShowOpen()) AdsCallShow::Show(request);
}

void AOAView::HandOver(const AdRequest& /*request*/) {
  Manager().ResetLastShowOpenAds();
  Use<AdNetwork>().ShowFullScreen(Unit(), "");
}

void AwaitedView::Begin(const AdRequest& request, std::string networkPlacement) {
  Manager().isShowingAds = true;
  Use<AdNetwork>().ShowFullScreen(Unit(), std::move(networkPlacement));
  _request = request;
}

// The callback is taken out before it runs, so a second reward signal finds it empty.
void AwaitedView::PayOut() { std::exchange(_request.callback, {})(); }

// The flag drops and the stored request is emptied before the caller runs anything from the
// result, so a callback may ask for another show without its new request being wiped.
AdRequest AwaitedView::End() {
  Manager().isShowingAds = false;
  return std::exchange(_request, {});
}

void AwaitedView::SubscribeDisplayFailed(const char* eventName) {
  TrackOn(Events().displayFailed, eventName);
  Events().displayFailed.Connect(this, [this] { End().notShown(); });
}

InterstitialView::InterstitialView(AdManager& manager, std::string adUnit)
    : AwaitedView(manager, {AdsType::Interstitial, std::move(adUnit)}, kInterstitialReports) {
  SubscribeDisplayFailed("AdsInter_DisplayFailed");
  TrackOn(Events().clicked, "AdsInter_Click");
  OnHidden([this] {
    Guarded("an interstitial's callback", End().callback);
    Manager().ReseLastShowIntervalInterFromInter();
  });
  Load();
}

// Loading asks this but `Show` does not, so an interstitial can stand in for a rewarded video
// while `shouldShowInter` is off.
bool InterstitialView::IsWanted() const {
  return Config().shouldShowInter || Config().isShowInterWhenNoReward;
}

RewardView::RewardView(AdManager& manager, std::string adUnit)
    : AwaitedView(manager, {AdsType::Rewarded, std::move(adUnit)}, kRewardReports) {
  SubscribeDisplayFailed("AdsReward_FailedToDisplay");
  TrackOn(Events().clicked, "AdsReward_Click");
  Events().rewardReceived.Connect(this, [this] { PayOut(); });
  OnHidden([this] {
    Manager().ReseLastShowIntervalInterFromReward();
    // After a reward the callback is already gone. A video closed without one drops it here, and
    // neither callback runs.
    End();
  });
  Load();
}

}  // namespace services
