/*
 * Ties one ad unit to its manager and to the network's signals, and passes its revenue on to the
 * manager.
 */
#include "services/ads/ad_unit_view.h"

#include "services/ads/ad_manager.h"
#include "services/tracking/tracking_manager.h"

namespace services {

AdUnitView::AdUnitView(AdManager& manager, AdUnit unit) : _adManager(manager), _adUnit(std::move(unit)) {}

AdManager& AdUnitView::Manager() const { return *_adManager; }

const AdsConfig& AdUnitView::Config() const { return _adManager->adsConfig; }

// Signals are looked up by format, not by unit id, so two views of one format would hear the same
// ones.
AdEvents& AdUnitView::Events() const { return Use<AdNetwork>().Events(_adUnit.format); }

void AdUnitView::TrackOn(Signal<>& signal, const char* eventName) {
  signal.Connect(this, [eventName] { TrackingManager::TrackEvent(eventName); });
}

void AdUnitView::SubscribeRevenue() {
  Events().revenuePaid.Connect(this, [this](const AdImpression& info) {
    _adManager->OnAdRevenuePaidEvent(_adUnit.id, info, _adUnit.format);
  });
}

}  // namespace services
