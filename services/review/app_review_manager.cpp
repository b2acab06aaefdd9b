/*
 * Prepares a store review request ahead of time, so that RateAndReview can launch it at once. A
 * request serves one launch, and a later call has to prepare another.
 */
#include "services/review/app_review_manager.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace services {

void AppReviewManager::OnStart() { _coroutine = InitReview(false); }

void AppReviewManager::RateAndReview() { LaunchReview(); }

void AppReviewManager::DirectlyOpen() const {
  Use<Device>().OpenUrl(Use<ReviewService>().AppPageAddress() + applicationId);
}

Routine AppReviewManager::InitReview(bool force) {
  Log::Info("start init review");
  const ReviewService::Operation request = Use<ReviewService>().RequestFlow();
  co_await Until([&] { return request->isDone; });
  if (request->hasFailed) {
    if (force) DirectlyOpen();
    co_return;
  }
  _playReviewInfo = request->request;
  Log::Info("init review complete");
}

Routine AppReviewManager::LaunchReview() {
  Log::Info("Open Review");
  if (!_playReviewInfo) {
    // Ends the start-up preparation if it is still waiting, so that only the forced one below
    // fills the request.
    _coroutine.Stop();
    co_await InitReview(true);
  }
  // Still empty means that the forced preparation failed and has already opened the store page.
  if (!_playReviewInfo) co_return;

  const ReviewService::Operation launch = Use<ReviewService>().LaunchFlow(*_playReviewInfo);
  _playReviewInfo.reset();
  co_await Until([&] { return launch->isDone; });
  if (launch->hasFailed) DirectlyOpen();
}

}  // namespace services
