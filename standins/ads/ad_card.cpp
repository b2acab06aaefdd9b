/*
 * Describes a placeholder full-screen advertisement as a sheet with three callbacks. Opening it
 * shows the part for its format and reports the display, each frame moves the animation and the
 * countdown, and closing reports whether the countdown had run out. The callbacks hold copies of
 * the listener and settings, since they run after MakeAdCard has returned.
 */
#include "standins/ads/ad_card.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace standins {
namespace {

constexpr float kRayDegreesPerSecond = 14;
constexpr float kHopHeight = 18;
constexpr float kHopsPerSecond = 1.4f;

void Animate(SceneObject& card, float seconds) {
  // The absolute value makes each half wave of the sine one hop, so a hop lasts 1 / 1.4, or about
  // 0.71 seconds.
  const float hop = std::abs(std::sin(seconds * kHopsPerSecond * std::numbers::pi_v<float>));
  card.Child("Mascot").Get<RectTransform>().SetAnchoredPosition({0, hop * kHopHeight});
  card.Child("Rays").SetLocalEuler({0, 0, -seconds * kRayDegreesPerSecond});
}

void ShowCountdown(SceneObject& card, bool isRewarded, float secondsLeft, float countdownSeconds) {
  const bool isOver = secondsLeft <= 0;
  card.Child("Waiting").SetActive(!isOver);
  card.Child("AdContinue").SetActive(isOver);
  // Returning here also keeps a countdown of zero seconds from reaching the division below.
  if (isOver) return;
  card.Child("Progress").Get<Image>().fillAmount = 1 - secondsLeft / countdownSeconds;
  // Rounded up so that 0 is not shown while waiting: 1.5 seconds into a countdown of 5, the bar is
  // at 0.3 and the text says 4.
  card.Child("Countdown").Get<Text>().text =
      fmt::format("{} in {:.0f}", isRewarded ? "Reward" : "Ends", std::ceil(secondsLeft));
}

}  // namespace

Sheet MakeAdCard(AdFormat format, float countdownSeconds, AdCardListener listener) {
  const bool isRewarded = format == AdFormat::Rewarded;
  Sheet card{.layout = "ad_card", .objectName = "AdCard", .buttons = {"AdClose", "AdContinue"}};
  card.onOpen = [=](SceneObject& root) {
    root.Child(NameOf(format)).SetActive(true);
    if (isRewarded) root.Child("AdContinue").Get<Text>().text = "Collect reward";
    root.Child("AdCreative").Get<Button>().onClick.Connect(&root, listener.onClicked);
    listener.onDisplayed();
  };
  card.onFrame = [=](SceneObject& root, float secondsShown) {
    Animate(root, secondsShown);
    ShowCountdown(root, isRewarded, countdownSeconds - secondsShown, countdownSeconds);
  };
  card.onClosed = [=](const Sheet::Outcome& outcome) {
    // Time decides and not the button, so AdClose counts as watched to the end once the countdown
    // is over.
    listener.onClosed(outcome.secondsShown >= countdownSeconds);
  };
  return card;
}

}  // namespace standins
