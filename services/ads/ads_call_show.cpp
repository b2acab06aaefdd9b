/*
 * Takes one full-screen ad unit through request, answer and hand-over to the network, in the words
 * its subclass supplies. The network itself is asked whether an advertisement is ready; `_status`
 * serves to space out the load requests. A failed load, a show or a dismissal frees the next
 * request at once, and otherwise the reload interval has to pass.
 */
#include "services/ads/ads_call_show.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "services/tracking/tracking_manager.h"

namespace services {

AdsCallShow::AdsCallShow(AdManager& manager, AdUnit unit, const AdReports& reports)
    : AdUnitView(manager, std::move(unit)),
      _reports(reports),
      _timeCheckLoad(Config().checkReloadAdsInterval) {
  Events().loaded.Connect(this, [this] { OnLoadAnswered(AsdStatus::Loaded, _reports.loaded); });
  Events().loadFailed.Connect(this, [this] { OnLoadAnswered(AsdStatus::None, _reports.loadFailed); });
  TrackOn(Events().displayed, _reports.displayed);
  SubscribeRevenue();
}

void AdsCallShow::OnHidden(std::function<void()> call) {
  Events().hidden.Connect(this, [this, call = std::move(call)] {
    _status = AsdStatus::None;
    call();
  });
}

bool AdsCallShow::CanLoadAds() {
  // With an interval of 7, a request made at 100 and still unanswered at 107 is given up here.
  if (Time::WallNow() - _lastLoadAds >= _timeCheckLoad) _status = AsdStatus::None;
  return _status == AsdStatus::None;
}

std::string AdsCallShow::ToStringTimeLoad() const {
  return std::to_string(static_cast<std::int64_t>(Time::WallNow() - _lastLoadAds));
}

void AdsCallShow::Load() {
  if (!IsWanted() || !CanLoadAds() || IsAdsLoaded()) return;
  // Both are set before the network is asked, or an answer given during the call would be
  // overwritten with `Loading`.
  _lastLoadAds = Time::WallNow();
  _status = AsdStatus::Loading;
  Use<AdNetwork>().Load(Unit());
  Log::Info("{}", _reports.callLoad.logLine);
  TrackingManager::TrackEvent(_reports.callLoad.eventName);
}

void AdsCallShow::CheckLoad() {
  if (!IsAdsLoaded()) Load();
}

bool AdsCallShow::IsAdsLoaded() const { return Use<AdNetwork>().IsReady(Unit()); }

void AdsCallShow::OnLoadAnswered(AsdStatus status, const AdReport& report) {
  _status = status;
  Log::Info("{}", report.logLine);
  TrackingManager::TrackEvent(report.eventName, "load_interval", ToStringTimeLoad());
}

void AdsCallShow::Show(const AdRequest& request) {
  // Read once, because the hand-over may change the answer and `notShown` is for requests that
  // were not handed over.
  const bool isReady = IsAdsLoaded();
  if (isReady) {
    _status = AsdStatus::None;
    HandOver(request);
    Log::Info("{}", _reports.callShow.logLine);
    TrackingManager::TrackEvent(_reports.callShow.eventName, "placement", request.placement);
  }
  TrackingManager::TrackEvent(_reports.passedLogic, "placement", request.placement);
  if (!isReady) request.notShown();
}

}  // namespace services
