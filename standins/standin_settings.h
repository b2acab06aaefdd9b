#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/online/ad_network.h"

/// Local providers that behave like online ones and say plainly what they are. Nothing here uses a network.
namespace standins {
using namespace engine;

NAMED_ENUM(FetchFault, std::uint8_t, None, Throttled, Error, Canceled, StillPending, NoAnswer);

/// Real seconds. An answer with no delay still takes until the next frame.
struct Delays {
  float start = 0;
  float adLoad = 0;
  float adCountdown = 3;
  float fetch = 0;
  float purchase = 0;
  float review = 0;
};

/// What goes wrong. A provider looks at these as it answers, so they may change at any moment.
struct Faults {
  /// Also what the application reports as its reachability, whatever the computer's network does.
  bool offline = false;
  bool failedAdsStart = false;
  std::vector<AdFormat> noFill;
  std::vector<AdFormat> failedDisplay;
  bool failedAnalyticsStart = false;
  FetchFault fetch = FetchFault::None;
  bool failedStoreStart = false;
  bool failedPurchase = false;
  bool failedReviewRequest = false;
  bool failedReviewLaunch = false;
};

struct StandinSettings {
  Delays delays;
  Faults faults;
  std::string countryCode = "US";
  std::string price = "$2.99";
  /// The file that the settings server serves, from the assets folder down or by an absolute path.
  std::string remoteValuesFile = "services/remote_values.json";

  /// Reads `assets/services.json`.
  static StandinSettings FromAssets();
};

}  // namespace standins
