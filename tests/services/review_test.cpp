#include "engine/platform/device.h"
#include "services/review/app_review_manager.h"
#include "tests/services/services_test.h"

namespace services {
namespace {

class ReviewTest : public ServicesTest {
 protected:
  void Start() {
    Use<Device>().urlOpener = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
    Make("Review", [](SceneObject& object) { AddAppReviewManager(object); });
    Settle();
  }

  void Rate() {
    AppReviewManager::Instance()->RateAndReview();
    Settle();
  }

  std::vector<std::string> opened;
};

TEST_F(ReviewTest, EachLaunchUsesUpOnePreparedRequest) {
  Start();
  // No request is made ahead right after a launch: the count is still 1 when round 1 ends, and
  // becomes 2 during round 2.
  for (const int round : {1, 2}) {
    Rate();
    Tap("ReviewStar3");
    Tap("ReviewSubmit");
    EXPECT_EQ(Online().review.RequestCount(), round);
    EXPECT_EQ(Online().review.LaunchCount(), round);
  }
  EXPECT_FALSE(Find("ReviewSheet"));
  EXPECT_TRUE(opened.empty());
}

TEST_F(ReviewTest, RatingDuringTheStartUpRequestReplacesIt) {
  // Outlasts the 8 frames of Settle, so Rate arrives while the first request is still open.
  Delays().review = 1;
  Start();
  Rate();
  StepSeconds(2);
  EXPECT_TRUE(Find("ReviewSheet"));
  EXPECT_EQ(Logged("start init review"), 2);
  EXPECT_EQ(Logged("init review complete"), 1);
}

TEST_F(ReviewTest, AFailedForcedRequestOpensTheStorePageOnceAndLaunchesNothing) {
  Faults().failedReviewRequest = true;
  Start();
  // The start-up request meets the same fault, but must not open the page.
  EXPECT_TRUE(opened.empty());
  Rate();
  EXPECT_THAT(opened, testing::ElementsAre("https://store.example/apps/com.zu.mimbletraid"));
  EXPECT_EQ(Online().review.LaunchCount(), 0);
}

TEST_F(ReviewTest, AFailedLaunchOpensTheStorePage) {
  Faults().failedReviewLaunch = true;
  Start();
  Rate();
  EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace services
