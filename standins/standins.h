#pragma once

#include "standins/ads/local_ad_network.h"
#include "standins/local_analytics.h"
#include "standins/local_remote_config.h"
#include "standins/local_review.h"
#include "standins/local_store.h"
#include "standins/sheet_presenter.h"

namespace standins {

/// The engine's stand-ins, for a test or the automatic player to set faults and see what happened:
/// `Use<Standins>()`.
struct Standins {
  StandinSettings& settings;
  SheetPresenter& sheets;
  LocalAdNetwork& ads;
  LocalStore& store;
  LocalReview& review;
  LocalRemoteConfig& remoteConfig;
  LocalAnalytics& analytics;
  LocalAttribution& attribution;
};

/// Makes the stand-ins the running engine's online providers. Call it once, before the first scene loads.
Standins& Install(const StandinSettings& settings = StandinSettings::FromAssets());

}  // namespace standins
