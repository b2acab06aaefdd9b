/*
 * Turns services.json into StandinSettings: FromAssets reads the file once and passes its "delays"
 * and "faults" sections to a helper each.
 */
#include "standins/standin_settings.h"

#include "engine/assets/assets.h"

namespace standins {
namespace {

// Each member is set from the JSON, so the header's defaults, such as 3 for adCountdown, play no
// part here. Designated initialisers have to follow the order of declaration, so a new delay goes
// in the same place in both.
Delays ReadDelays(const Json& json) {
  return {
      .start = json.Get<float>("start"),
      .adLoad = json.Get<float>("adLoad"),
      .adCountdown = json.Get<float>("adCountdown"),
      .fetch = json.Get<float>("fetch"),
      .purchase = json.Get<float>("purchase"),
      .review = json.Get<float>("review"),
  };
}

// The two lists name ad formats, so one format can fail while the others work; an empty list means
// no such fault.
Faults ReadFaults(const Json& json) {
  return {
      .offline = json.Get<bool>("offline"),
      .failedAdsStart = json.Get<bool>("failedAdsStart"),
      .noFill = json["noFill"].AsList<AdFormat>(),
      .failedDisplay = json["failedDisplay"].AsList<AdFormat>(),
      .failedAnalyticsStart = json.Get<bool>("failedAnalyticsStart"),
      .fetch = json.Get<FetchFault>("fetch"),
      .failedStoreStart = json.Get<bool>("failedStoreStart"),
      .failedPurchase = json.Get<bool>("failedPurchase"),
      .failedReviewRequest = json.Get<bool>("failedReviewRequest"),
      .failedReviewLaunch = json.Get<bool>("failedReviewLaunch"),
  };
}

}  // namespace

StandinSettings StandinSettings::FromAssets() {
  const Json json = Assets::ReadJson("services.json");
  return {
      .delays = ReadDelays(json["delays"]),
      .faults = ReadFaults(json["faults"]),
      .countryCode = json.Get<std::string>("countryCode"),
      .price = json.Get<std::string>("price"),
      .remoteValuesFile = json.Get<std::string>("remoteValuesFile"),
  };
}

}  // namespace standins
