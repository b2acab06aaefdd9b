#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/online/ad_network.h"
#include "services/services.h"

namespace services {

/// `Banner`, `Interstitial`, `Rewarded`, `AppOpen` or `MREC`.
using AdsType = AdFormat;
using AdUnitIds = std::map<AdsType, std::string>;

/// Only the first has a module.
NAMED_ENUM(AdsModuleType, std::uint8_t, ApplovinMax, YodoAds);

/// The four values from `TopCenterCenter` on lie halfway between the screen's centre and an edge.
NAMED_ENUM(MRECPos, std::int32_t, TopCenter, BottomCenter, CenterLeft, CenterRigh, Centered, TopCenterCenter,
           BottomCenterCenter, CenterCenterLeft, CenterCenterRigh, TopLeft, TopRight, BottomLeft,
           BottomRight);

struct AdsNetworkConfig {
  AdsModuleType adsModule = AdsModuleType::ApplovinMax;
  /// The first is the network's key.
  std::vector<std::string> extras;
};

/// Times are in seconds.
struct AdsConfig {
  /// Opens the network's debugger once it is ready.
  bool isTestAds = false;
  float checkLoadAdsInterval = 0;
  /// How long an unanswered load request holds back the next.
  float checkReloadAdsInterval = 7;

  AdPosition bannerPosition = AdPosition::TopLeft;
  bool shouldShowBanner = false;
  bool isAdaptiveBanner = false;
  Color bannerBackgroundColor = kWhite.WithAlpha(0);

  bool shouldShowAppOpen = false;
  float appOpenAdsInterval = 0;

  bool shouldShowMREC = false;
  MRECPos mrecPosition = MRECPos::TopCenter;

  bool shouldShowInter = false;
  /// The least time from the end of an interstitial or a rewarded video to the next interstitial.
  float interAdsIntervalTime = 0;
  /// No rule uses it: `interAdsIntervalTime` also counts from a rewarded video.
  float interAfterRewardTime = 0;
  /// Loads interstitials even without `shouldShowInter`, to stand in for a missing rewarded video.
  bool isShowInterWhenNoReward = false;
};

}  // namespace services
