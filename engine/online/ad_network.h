#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace engine {

/// An MREC is a medium rectangle that stays on screen, as a banner does. The other three fill the screen.
NAMED_ENUM(AdFormat, std::uint8_t, Banner, Interstitial, Rewarded, AppOpen, MREC);

/// The preset places of a banner or an MREC, row by row from the top.
NAMED_ENUM(AdPosition, std::uint8_t, TopLeft, TopCenter, TopRight, CenterLeft, Centered, CenterRight,
           BottomLeft, BottomCenter, BottomRight);

/// A preset, or the top left corner in density-independent units from the screen's top left, y downward.
using AdPlace = std::variant<AdPosition, Vec2>;

/// In density-independent units.
inline constexpr Vec2 kMrecSize{300, 250};

struct AdUnit {
  AdFormat format = AdFormat::Banner;
  std::string id;
};

/// One advertisement that was seen and paid for.
struct AdImpression {
  /// US dollars.
  double revenue = 0;
  std::string networkName;
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string creativeIdentifier;
  std::string placement;
};

/// What a network reports about one format. Every show of a full-screen advertisement ends in either
/// `displayFailed` or `hidden`; `rewardReceived` and the application's resume come before `hidden`.
struct AdEvents {
  Signal<> loaded;
  Signal<> loadFailed;
  Signal<> displayed;
  Signal<> displayFailed;
  Signal<> clicked;
  Signal<> rewardReceived;
  Signal<> hidden;
  Signal<const AdImpression&> revenuePaid;
};

/// A provider of advertisements. Like every provider, it answers from the main thread's queue and never
/// inside the call that asked.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void SetKey(std::string key) = 0;
  /// `ready` never runs when the network cannot start.
  virtual void Initialize(Callback<> ready) = 0;
  virtual void ShowDebugger() = 0;
  virtual std::string CountryCode() const = 0;
  /// Pixels to a density-independent unit.
  virtual float ScreenDensity() const = 0;

  virtual void Load(const AdUnit& unit) = 0;
  virtual bool IsReady(const AdUnit& unit) const = 0;
  virtual void ShowFullScreen(const AdUnit& unit, std::string placement) = 0;

  /// Makes a banner or an MREC, hidden, and starts to load it.
  virtual void CreateBox(const AdUnit& unit, AdPlace place) = 0;
  virtual void MoveBox(const AdUnit& unit, AdPlace place) = 0;
  virtual void SetBoxVisible(const AdUnit& unit, bool isVisible) = 0;
  virtual void SetBoxParameter(const AdUnit& unit, std::string name, std::string value) = 0;
  virtual void SetBoxBackground(const AdUnit& unit, Color color) = 0;

  AdEvents& Events(AdFormat format) { return _events[IndexOf(format)]; }

 private:
  std::array<AdEvents, enumCount<AdFormat>> _events;
};

}  // namespace engine
