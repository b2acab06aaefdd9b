/*
 * Sets up the local services: Install stores the settings, ties the application's reachability to
 * the offline fault, and provides the sheet presenter and the providers, returning them together.
 */
#include "standins/standins.h"

#include "engine/core/frame_phases.h"
#include "engine/platform/application.h"

namespace standins {
namespace {

void ReportReachability(bool isOffline) {
  Use<Application>().reachability =
      isOffline ? NetworkReachability::NotReachable : NetworkReachability::ViaLocalNetwork;
}

void FollowOfflineSetting(const Faults& faults) {
  ReportReachability(faults.offline);
  // Reports just the changes, so a reachability set elsewhere lasts until the fault flips.
  // `faults` is held by reference and must outlive this step.
  Use<FramePhases>().Add(Phase::Online, [&faults, wasOffline = faults.offline]() mutable {
    if (faults.offline != wasOffline) ReportReachability(faults.offline);
    wasOffline = faults.offline;
  });
}

}  // namespace

Standins& Install(const StandinSettings& settings) {
  auto& kept = Provide<StandinSettings>(settings);
  // Takes the kept copy, not the argument, which may be a temporary; later changes must be made to
  // the kept one to have an effect.
  FollowOfflineSetting(kept.faults);
  return Provide<Standins>(Standins{
      .settings = kept,
      .sheets = Provide<SheetPresenter>(),
      .ads = Provide<AdNetwork, LocalAdNetwork>(),
      .store = Provide<Store, LocalStore>(),
      .review = Provide<ReviewService, LocalReview>(),
      .remoteConfig = Provide<RemoteConfigService, LocalRemoteConfig>(),
      .analytics = Provide<AnalyticsService, LocalAnalytics>(),
      .attribution = Provide<AttributionService, LocalAttribution>(),
  });
}

}  // namespace standins
