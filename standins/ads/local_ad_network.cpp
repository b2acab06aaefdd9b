/*
 * Plays the part of an advertising network with local placeholders, keeping one slot of state for
 * each format. A load passes through Load, StartLoad and FinishLoad, and waits in its slot if the
 * network has not started. Full-screen formats are then shown once as a card, whose listener
 * reports back here, while banners and MRECs live in an AdBox that is redrawn when a load succeeds
 * or a setting changes. Both ways lead to PayImpression, which records the impression and
 * announces its revenue.
 */
#include "standins/ads/local_ad_network.h"

#include <algorithm>
#include <utility>

#include "engine/platform/application.h"
#include "engine/ui/text.h"
#include "standins/ads/ad_card.h"

namespace standins {
namespace {

/// Made-up US dollars for one impression, in the order of `AdFormat`.
constexpr std::array<double, enumCount<AdFormat>> kRevenue{0.0005, 0.008, 0.012, 0.005, 0.001};

bool Lists(const std::vector<AdFormat>& formats, AdFormat format) {
  return std::ranges::find(formats, format) != formats.end();
}

}  // namespace

void LocalAdNetwork::Initialize(Callback<> ready) {
  Reply(Settings().delays.start, [this, ready] {
    // Without a key, or with the start set to fail, ready is not called and earlier loads stay
    // waiting.
    if (!_hasKey || Settings().faults.failedAdsStart) return;
    _isStarted = true;
    for (const AdFormat format : enumValues<AdFormat>) {
      // Clears the mark while testing it. Several loads of one format asked for before the start
      // become a single StartLoad, although Load has counted each.
      if (std::exchange(SlotOf(format).isLoadWaiting, false)) StartLoad(format);
    }
    ready();
  });
}

void LocalAdNetwork::ShowDebugger() {
  Sheet sheet{"ad_debugger", "AdDebugger", {"DebuggerClose"}, false};
  sheet.onFrame = [this](SceneObject& root, float /*secondsShown*/) {
    // A reference to the text on screen, rewritten every frame so that the figures stay current
    // while the sheet is open.
    std::string& lines = root.Child("Lines").Get<Text>().text;
    lines.clear();
    for (const AdFormat format : enumValues<AdFormat>) {
      const Slot& slot = SlotOf(format);
      lines += fmt::format("{}{}: {}, asked {}, shown {}", lines.empty() ? "" : "\n", format,
                           slot.isLoaded ? "loaded" : "not loaded", slot.record.loadRequests,
                           slot.record.impressions);
    }
  };
  Use<SheetPresenter>().Present(std::move(sheet));
}

float LocalAdNetwork::ScreenDensity() const {
  return fixedDensity.value_or(UiFrame::OfScreen().PixelsPerUnit());
}

void LocalAdNetwork::Load(const AdUnit& unit) {
  Slot& slot = SlotOf(unit.format);
  slot.unitId = unit.id;
  ++slot.record.loadRequests;
  slot.isLoadWaiting = !_isStarted;
  if (_isStarted) StartLoad(unit.format);
}

void LocalAdNetwork::StartLoad(AdFormat format) {
  Reply(Settings().delays.adLoad, [this, format] { FinishLoad(format); });
}

void LocalAdNetwork::FinishLoad(AdFormat format) {
  // A failed load leaves isLoaded alone, so an advertisement that was loaded earlier can still be
  // shown.
  if (IsOffline() || Lists(Settings().faults.noFill, format)) return Events(format).loadFailed.Emit();
  Slot& slot = SlotOf(format);
  slot.isLoaded = true;
  if (slot.box) {
    // Each successful load of a box is worth one impression, which RefreshBox pays when the box is
    // really on screen.
    slot.isUnpaid = true;
    RefreshBox(format);
  }
  Events(format).loaded.Emit();
}

bool LocalAdNetwork::IsReady(const AdUnit& unit) const {
  const Slot& slot = _slots[IndexOf(unit.format)];
  // The identifier must be that of the latest Load for this format, because a slot remembers only
  // one.
  return slot.isLoaded && !slot.isShowing && slot.unitId == unit.id;
}

void LocalAdNetwork::ShowFullScreen(const AdUnit& unit, std::string placement) {
  // Worked out before isLoaded is cleared, since IsReady reads it. The advertisement is used up
  // even when display fails, so the game has to load again.
  const bool canShow = IsReady(unit) && !Lists(Settings().faults.failedDisplay, unit.format);
  SlotOf(unit.format).isLoaded = false;
  if (!canShow) return Raise(unit.format, &AdEvents::displayFailed);
  SlotOf(unit.format).isShowing = true;
  PresentCard(unit.format, placement);
}

void LocalAdNetwork::PresentCard(AdFormat format, const std::string& placement) {
  AdCardListener listener;
  listener.onDisplayed = [this, format, placement] {
    _fullScreenFormat = format;
    Raise(format, &AdEvents::displayed);
    PayImpression(format, placement);
  };
  listener.onClicked = [this, format] { Raise(format, &AdEvents::clicked); };
  listener.onClosed = [this, format](bool wasWatchedToTheEnd) { OnCardClosed(format, wasWatchedToTheEnd); };
  Use<SheetPresenter>().Present(MakeAdCard(format, Settings().delays.adCountdown, std::move(listener)));
}

void LocalAdNetwork::OnCardClosed(AdFormat format, bool wasWatchedToTheEnd) {
  _fullScreenFormat.reset();
  SlotOf(format).isShowing = false;
  // The reward is raised before hidden, so it is posted ahead of the event that ends the showing.
  if (format == AdFormat::Rewarded && wasWatchedToTheEnd) Raise(format, &AdEvents::rewardReceived);
  Raise(format, &AdEvents::hidden);
}

void LocalAdNetwork::CreateBox(const AdUnit& unit, AdPlace place) {
  std::optional<AdBox>& box = SlotOf(unit.format).box;
  // A second call keeps the existing box with its visibility, background and parameters, and only
  // moves it and loads again.
  if (!box) {
    box = AdBox{.format = unit.format};
    box->onClicked = [this, format = unit.format] { Raise(format, &AdEvents::clicked); };
  }
  MoveBox(unit, place);
  Load(unit);
}

void LocalAdNetwork::MoveBox(const AdUnit& unit, AdPlace place) {
  ChangeBox(unit.format, [&](AdBox& box) { box.place = place; });
}

void LocalAdNetwork::SetBoxVisible(const AdUnit& unit, bool isVisible) {
  ChangeBox(unit.format, [&](AdBox& box) { box.isVisible = isVisible; });
}

void LocalAdNetwork::SetBoxParameter(const AdUnit& unit, std::string name, std::string value) {
  ChangeBox(unit.format, [&](AdBox& box) { box.parameters[name] = value; });
}

void LocalAdNetwork::SetBoxBackground(const AdUnit& unit, Color color) {
  ChangeBox(unit.format, [&](AdBox& box) { box.background = color; });
}

void LocalAdNetwork::ChangeBox(AdFormat format, const std::function<void(AdBox&)>& change) {
  std::optional<AdBox>& box = SlotOf(format).box;
  // Settings for a box that was not created yet are dropped, not remembered.
  if (!box) return;
  change(*box);
  // Queued, because the game may ask from a hook or while a scene is being built.
  Reply(0, [this, format] { RefreshBox(format); });
}

void LocalAdNetwork::RefreshBox(AdFormat format) {
  Slot& slot = SlotOf(format);
  slot.box->Refresh(slot.isLoaded, ScreenDensity());
  // The object is tested first, so a box loaded while hidden stays unpaid until it is shown. Later
  // redraws of the same load find the mark cleared and pay nothing.
  if (slot.box->object && std::exchange(slot.isUnpaid, false)) PayImpression(format, "");
}

void LocalAdNetwork::PayImpression(AdFormat format, const std::string& placement) {
  Slot& slot = SlotOf(format);
  const AdImpression impression{.revenue = kRevenue[IndexOf(format)],
                                .networkName = "Local stand-in",
                                .adUnitIdentifier = slot.unitId,
                                .adFormat = std::string(NameOf(format)),
                                .creativeIdentifier = "placeholder",
                                .placement = placement};
  ++slot.record.impressions;
  slot.record.lastImpression = impression;
  // The record is already up to date when listeners hear of the revenue, and the lambda carries
  // its own copy of the impression.
  Use<Application>().Post(this, [this, format, impression] { Events(format).revenuePaid.Emit(impression); });
}

void LocalAdNetwork::Raise(AdFormat format, Signal<> AdEvents::*event) {
  // The member pointer picks which signal of the format to emit. Posting it keeps listeners from
  // running inside the call that raised it.
  Use<Application>().Post(this, [this, format, event] { (Events(format).*event).Emit(); });
}

}  // namespace standins
