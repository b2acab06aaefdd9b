#pragma once

#include <functional>

#include "engine/online/review_service.h"
#include "standins/local_provider.h"

namespace standins {

/// A review dialog that sends nothing, with the buttons "ReviewSubmit" and "ReviewClose".
class LocalReview final : public ReviewService, public LocalProvider {
 public:
  int RequestCount() const { return _requestCount; }
  int LaunchCount() const { return _launchCount; }

  Operation RequestFlow() override;
  Operation LaunchFlow(ReviewRequest request) override;
  /// The domain is one that is reserved for examples.
  std::string AppPageAddress() const override { return "https://store.example/apps/"; }

 private:
  int _requestCount = 0;
  int _launchCount = 0;
};

}  // namespace standins
