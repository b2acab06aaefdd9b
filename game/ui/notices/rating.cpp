/*
 * Shows the rating prompt unless a stored flag says that five stars were given. An answer lights
 * the stars, waits briefly and hides the panel. Until SetInfo sets selectedStars back to 0,
 * further taps are ignored.
 */
#include "game/ui/notices/rating.h"

#include "engine/platform/preferences.h"
#include "game/shortcuts.h"
#include "game/world/game_controller.h"
#include "services/review/app_review_manager.h"

namespace game {
namespace {

/// Long enough to see the stars light up.
constexpr float kAnswerSeconds = 0.5f;

}  // namespace

void Rating::SetInfo() {
  if (Use<Preferences>().GetInt(IS_RATE_5_STAR) == 1) {
    return Log::Info("RateUsPanel: Not showing - already rated 5 stars");
  }
  Log::Info("RateUsPanel: Showing panel");
  LightStars(0);
  Show();
}

void Rating::LightStars(int count) {
  selectedStars = count;
  for (int i = 0; i < std::ssize(star); ++i) star[i]->SetActive(i < count);
}

Routine Rating::FiveStar() {
  if (selectedStars != 0) co_return;
  LightStars(5);
  co_await Seconds(kAnswerSeconds);
  // The flag is set before the review is requested, so the prompt stays away whatever comes of the
  // review.
  Use<Preferences>().SetInt(IS_RATE_5_STAR, 1);
  Root()._appReviewManager->RateAndReview();
  Hide();
}

Routine Rating::Close() {
  if (selectedStars != 0) co_return;
  LightStars(4);
  co_await RealSeconds(kAnswerSeconds);
  Hide();
}

}  // namespace game
