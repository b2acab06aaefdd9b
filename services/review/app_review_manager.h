#pragma once

#include <optional>
#include <string>

#include "engine/async/routine.h"
#include "engine/online/review_service.h"
#include "framework/core/singleton.h"
#include "services/services.h"

namespace services {

/// Asks for a review through the store's dialog, or opens the game's store page when that fails.
class AppReviewManager : public Singleton<AppReviewManager> {
 public:
  static constexpr SingletonAttribute kSingleton{"AppReviewManager", true};

  /// The name under which the store lists the game.
  std::string applicationId;

  void RateAndReview();
  void DirectlyOpen() const;

 private:
  /// The request is prepared in the first frame, so there is nothing to set up before.
  void Init() override {}
  void OnStart() override;

  /// Prepares a request. With `force` the player is waiting, and gets the store page when there is none.
  Routine InitReview(bool force);
  Routine LaunchReview();

  std::optional<ReviewRequest> _playReviewInfo;
  Routine _coroutine;
};

}  // namespace services
