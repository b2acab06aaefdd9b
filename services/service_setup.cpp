/*
 * Builds the service managers from their JSON settings. Each Add function attaches its manager to
 * the object first and fills in its public fields afterwards, which works only while the manager's
 * hooks are held back, since Init and the later hooks read those fields. The Read helpers turn
 * JSON objects into the structures that the managers keep, and report bad content through the JSON
 * value at fault.
 */
#include "services/service_setup.h"

#include "engine/assets/assets.h"
#include "services/ads/ad_manager.h"
#include "services/purchase/iap_manager.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/review/app_review_manager.h"
#include "services/tracking/tracking_manager.h"

namespace services {
namespace {

AdsConfig ReadAdsConfig(const Json& json) {
  // Designated initializers have to follow the order in which AdsConfig declares its fields, so a
  // new setting goes in at the matching place.
  return {
      .isTestAds = json.Get<bool>("isTestAds"),
      .checkLoadAdsInterval = json.Get<float>("checkLoadAdsInterval"),
      .checkReloadAdsInterval = json.Get<float>("checkReloadAdsInterval"),
      .bannerPosition = json.Get<AdPosition>("bannerPosition"),
      .shouldShowBanner = json.Get<bool>("shouldShowBanner"),
      .isAdaptiveBanner = json.Get<bool>("isAdaptiveBanner"),
      .bannerBackgroundColor = json.Get<Color>("bannerBackgroundColor"),
      .shouldShowAppOpen = json.Get<bool>("shouldShowAppOpen"),
      .appOpenAdsInterval = json.Get<float>("appOpenAdsInterval"),
      .shouldShowMREC = json.Get<bool>("shouldShowMREC"),
      .mrecPosition = json.Get<MRECPos>("mrecPosition"),
      .shouldShowInter = json.Get<bool>("shouldShowInter"),
      .interAdsIntervalTime = json.Get<float>("interAdsIntervalTime"),
      .interAfterRewardTime = json.Get<float>("interAfterRewardTime"),
      .isShowInterWhenNoReward = json.Get<bool>("isShowInterWhenNoReward"),
  };
}

AdUnitIds ReadUnitIds(const Json& json) {
  AdUnitIds ids;
  for (const auto& [name, id] : json.Members()) {
    const std::optional<AdsType> type = EnumFromName<AdsType>(name);
    // The member's name selects the slot, so it has to be spelled exactly as EnumFromName expects.
    if (!type) id.Fail("not an ad format");
    // Dereferences the type unchecked, and so depends on Fail not returning for an unknown name.
    ids[*type] = id.As<std::string>();
  }
  return ids;
}

std::vector<RemoteConfigEntry> ReadRemoteConfigList(const Json& json) {
  std::vector<RemoteConfigEntry> list;
  for (const Json& entry : json.Items()) {
    // Fills key, type and defaultValue in the order of declaration. The entry's current value
    // stays empty until SetDefaultValue runs.
    list.push_back({entry.Get<std::string>("key"), entry.Get<RemoteConfigType>("type"),
                    entry.Get<std::string>("defaultValue")});
  }
  // Checked once the list is complete, because a duplicate key shows only against the other
  // entries.
  if (std::string problem; !RemoteConfigData::IsValidRemoteConfigList(list, problem)) json.Fail(problem);
  return list;
}

}  // namespace

TrackingManager& AddTrackingManager(SceneObject& object) {
  auto& manager = object.Add<TrackingManager>();
  // TrackingManager::Init creates its trackers from this list, so it must be set before that hook
  // runs.
  manager.trackerTypes = Assets::ReadJson("services/tracking.json")["trackerTypes"].AsList<TrackerType>();
  return manager;
}

RemoteConfigManager& AddRemoteConfigManager(SceneObject& object) {
  const Json json = Assets::ReadJson("services/remote_config.json");
  auto& manager = object.Add<RemoteConfigManager>();
  manager.remoteConfigData.isGetRemoteConfig = json.Get<bool>("isGetRemoteConfig");
  manager.remoteConfigData.RemoteConfigList = ReadRemoteConfigList(json["RemoteConfigList"]);
  return manager;
}

AdManager& AddAdManager(SceneObject& object) {
  const Json json = Assets::ReadJson("services/ads.json");
  auto& manager = object.Add<AdManager>();
  manager.isFakeBanner = json.Get<bool>("isFakeBanner");
  manager.isFakeInter = json.Get<bool>("isFakeInter");
  manager.isFakeOpenApp = json.Get<bool>("isFakeOpenApp");
  manager.isFakeReward = json.Get<bool>("isFakeReward");
  const Json network = json["adsNetworkConfig"];
  manager.adsNetworkConfig = {network.Get<AdsModuleType>("adsModule"),
                              network["extras"].AsList<std::string>()};
  manager.adsConfig = ReadAdsConfig(json["adsConfig"]);
  // The identifiers of both platforms are read whichever one the game runs on, so both sections
  // are checked for unknown formats.
  manager.AndroidUnitId = ReadUnitIds(json["AndroidUnitId"]);
  manager.IOSUnitId = ReadUnitIds(json["IOSUnitId"]);
  return manager;
}

AppReviewManager& AddAppReviewManager(SceneObject& object) {
  auto& manager = object.Add<AppReviewManager>();
  manager.applicationId = Assets::ReadJson("services/review.json").Get<std::string>("applicationId");
  return manager;
}

IAPManager& AddIAPManager(SceneObject& object, StoreProduct product) {
  auto& manager = object.Add<IAPManager>();
  // The product comes from the caller, as this manager reads no settings file here.
  manager.product = std::move(product);
  return manager;
}

}  // namespace services
