#pragma once

#include <array>
#include <optional>
#include <string>

#include "standins/ads/ad_box.h"
#include "standins/local_provider.h"

namespace standins {

/// Serves placeholder advertisements in the game's own window, one unit to a format.
class LocalAdNetwork final : public AdNetwork, public LocalProvider {
 public:
  /// What has happened to one format so far.
  struct Record {
    int loadRequests = 0;
    int impressions = 0;
    AdImpression lastImpression;
  };

  /// Without one, a density-independent unit is a canvas unit.
  std::optional<float> fixedDensity;

  const Record& RecordOf(AdFormat format) const { return _slots[IndexOf(format)].record; }
  /// None before the game has created it.
  const std::optional<AdBox>& BoxOf(AdFormat format) const { return _slots[IndexOf(format)].box; }
  /// The format of the full-screen card that is up.
  std::optional<AdFormat> FullScreenFormat() const { return _fullScreenFormat; }

  void SetKey(std::string key) override { _hasKey = !key.empty(); }
  void Initialize(Callback<> ready) override;
  void ShowDebugger() override;
  std::string CountryCode() const override { return Settings().countryCode; }
  float ScreenDensity() const override;

  void Load(const AdUnit& unit) override;
  bool IsReady(const AdUnit& unit) const override;
  void ShowFullScreen(const AdUnit& unit, std::string placement) override;

  void CreateBox(const AdUnit& unit, AdPlace place) override;
  void MoveBox(const AdUnit& unit, AdPlace place) override;
  void SetBoxVisible(const AdUnit& unit, bool isVisible) override;
  void SetBoxParameter(const AdUnit& unit, std::string name, std::string value) override;
  void SetBoxBackground(const AdUnit& unit, Color color) override;

 private:
  struct Slot {
    std::string unitId;
    /// A load that was asked for before the network had started.
    bool isLoadWaiting = false;
    bool isLoaded = false;
    /// From the show until its end has been reported. The next advertisement is not ready before that.
    bool isShowing = false;
    /// A box that has loaded and has not been on screen yet.
    bool isUnpaid = false;
    std::optional<AdBox> box;
    Record record;
  };

  Slot& SlotOf(AdFormat format) { return _slots[IndexOf(format)]; }
  void StartLoad(AdFormat format);
  void FinishLoad(AdFormat format);
  void PresentCard(AdFormat format, const std::string& placement);
  void OnCardClosed(AdFormat format, bool wasWatchedToTheEnd);
  void ChangeBox(AdFormat format, const std::function<void(AdBox&)>& change);
  void RefreshBox(AdFormat format);
  void PayImpression(AdFormat format, const std::string& placement);
  void Raise(AdFormat format, Signal<> AdEvents::*event);

  std::array<Slot, enumCount<AdFormat>> _slots;
  std::optional<AdFormat> _fullScreenFormat;
  bool _hasKey = false;
  bool _isStarted = false;
};

}  // namespace standins
