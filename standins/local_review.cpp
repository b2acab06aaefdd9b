/*
 * Plays the two steps of a review, a request and then a launch. Both return a shared operation
 * that is not done yet; a later callback fills it in, so the caller has to keep it and look at
 * isDone.
 */
#include "standins/local_review.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "standins/sheet_presenter.h"

namespace standins {
namespace {

constexpr Color kUnlitStar = Color::Hex(0x5A6080, 0.45f);

void LetStarsBeChosen(SceneObject& root) {
  SceneObject& row = root.Child("Stars");
  for (SceneObject* star : row.Children()) {
    // Each star keeps its own index: a click on the third, index 2, lights 0 to 2 and dims the
    // rest, so a lower choice takes back a higher one.
    star->Get<Button>().onClick.Connect(&row, [&row, last = star->SiblingIndex()] {
      for (SceneObject* each : row.Children()) {
        each->Get<Image>().color = each->SiblingIndex() <= last ? kWhite : kUnlitStar;
      }
    });
  }
}

}  // namespace

ReviewService::Operation LocalReview::RequestFlow() {
  auto operation = std::make_shared<ReviewOperation>();
  // The number is taken when the request is made, so ids start at 1 and follow the order of the
  // requests.
  Reply(Settings().delays.review, [operation, id = ++_requestCount] {
    *operation = {true, IsOffline() || Settings().faults.failedReviewRequest, {id}};
  });
  return operation;
}

ReviewService::Operation LocalReview::LaunchFlow(ReviewRequest request) {
  // Counted before the checks, so a launch that fails counts too.
  ++_launchCount;
  auto operation = std::make_shared<ReviewOperation>();
  // RequestFlow never gives out id 0, so it stands for a request that was not obtained there.
  if (request.id == 0 || Settings().faults.failedReviewLaunch) {
    Reply(Settings().delays.review, [operation] { *operation = {.isDone = true, .hasFailed = true}; });
    return operation;
  }
  // It does not pause the game: the resume could thank the reviewer with an app-open advertisement.
  Use<SheetPresenter>().Present({
      .layout = "review",
      .objectName = "ReviewSheet",
      .buttons = {"ReviewSubmit", "ReviewClose"},
      .pausesGame = false,
      .onOpen = LetStarsBeChosen,
      .onClosed = [operation](const Sheet::Outcome&) { operation->isDone = true; },
  });
  // Finished when the sheet closes, by whichever button; the operation does not say which one it
  // was.
  return operation;
}

}  // namespace standins
