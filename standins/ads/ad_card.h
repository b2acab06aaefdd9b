#pragma once

#include <functional>

#include "standins/sheet_presenter.h"

namespace standins {

struct AdCardListener {
  std::function<void()> onDisplayed;
  std::function<void()> onClicked;
  std::function<void(bool wasWatchedToTheEnd)> onClosed;
};

/// The placeholder for a full-screen advertisement. "AdClose" closes it at any time; "AdContinue" appears
/// when the countdown is over.
Sheet MakeAdCard(AdFormat format, float countdownSeconds, AdCardListener listener);

}  // namespace standins
