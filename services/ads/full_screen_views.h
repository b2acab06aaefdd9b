#pragma once

#include <string>

#include "services/ads/ads_call_show.h"

namespace services {

/// The advertisement that greets a player who opens the game or comes back to it.
class AOAView final : public AdsCallShow {
 public:
  AOAView(AdManager& manager, std::string adUnit);

  bool IsAdsLoaded() const override;
  void Show(const AdRequest& request) override;

 private:
  bool IsWanted() const override;
  void HandOver(const AdRequest& request) override;
};

/// A format whose caller waits for the outcome. It holds the request while the network has the advertisement.
class AwaitedView : public AdsCallShow {
 protected:
  using AdsCallShow::AdsCallShow;

  void Begin(const AdRequest& request, std::string networkPlacement);
  /// Runs the request's callback, unless it has run already.
  void PayOut();
  /// Lets go of the request and of the screen.
  AdRequest End();
  void SubscribeDisplayFailed(const char* eventName);

 private:
  AdRequest _request;
};

class InterstitialView final : public AwaitedView {
 public:
  InterstitialView(AdManager& manager, std::string adUnit);

 private:
  bool IsWanted() const override;
  void HandOver(const AdRequest& request) override { Begin(request, ""); }
};

class RewardView final : public AwaitedView {
 public:
  RewardView(AdManager& manager, std::string adUnit);

 private:
  void HandOver(const AdRequest& request) override { Begin(request, request.placement); }
};

}  // namespace services
