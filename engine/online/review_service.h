#pragma once

#include <memory>
#include <string>

namespace engine {

/// The store's leave to show its review dialog once.
struct ReviewRequest {
  int id = 0;
};

/// A step of the review flow, which the provider completes in a later frame.
struct ReviewOperation {
  bool isDone = false;
  bool hasFailed = false;
  /// The result of `RequestFlow`.
  ReviewRequest request;
};

/// The store's way of asking for a review without leaving the game.
class ReviewService {
 public:
  using Operation = std::shared_ptr<const ReviewOperation>;

  virtual ~ReviewService() = default;

  virtual Operation RequestFlow() = 0;
  /// Done when the dialog has closed. Whether the player wrote a review is not told.
  virtual Operation LaunchFlow(ReviewRequest request) = 0;
  /// The address of an application's page in the store, up to its identifier.
  virtual std::string AppPageAddress() const = 0;
};

}  // namespace engine
