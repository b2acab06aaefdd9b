#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/async/tween.h"
#include "game/ui/shop_view_panel.h"

namespace game {

class SlotBonusReward;

/// The ad break. It counts down to an interstitial and then pays gold from a ladder. Its second board offers
/// ten videos that end the breaks for this visit. The bots stand still while it is open.
class AdsBonusRewardPanel : public ShopViewPanel {
 public:
  using Ladder = std::vector<Ref<SlotBonusReward>>;

  Ref<SceneObject> boardGetReward;
  /// Shown during the countdown, and once the award can be taken.
  Ref<SceneObject> coolDown;
  Ref<SceneObject> takeReward;
  Ref<Text> txtCount;
  Ref<Button> btnGetBonus;
  Ref<Image> imgButtonGetBonus;
  Ref<Button> btnRemoveAds;
  Ref<Image> imgButtonRemoveAds;
  Ladder listSlotBonus;

  Ref<SceneObject> boardRemoveAds;
  Ref<Button> btnClose;
  Ref<Button> btnWatchVideo;
  Ref<Text> txtCountAds;
  /// The nine or more links between the rungs.
  std::vector<Ref<Image>> listLines;
  Ladder listSlotRemoveAds;

  void SetInfo();
  /// Begins the wait for the next break anew, unless the breaks have been ended.
  void ResetShowInter();
  void StopCrtShowInterPopup() { showInterCoroutine.Stop(); }
  void OfferSkipInter() { isSkipInter = true; }
  void Open();
  void Close();

 private:
  void OnInAnimationStart() override;
  void OnOutAnimationStart() override;

  EnabledRoutine ShowInterPopup();
  void SetupWaitInter();
  void CoolDown();
  void WatchAdsInter();
  void OnCompletedInter();
  void SetAwardReady(bool isReady);
  void ClickGetAward();

  void ShowVideoBoard(bool isShown);
  int VideosWatched() const { return static_cast<int>(listSlotRemoveAds.size()) - countRemoveAds; }
  void ClickRemoveAds();
  void CloseBoardRemoveAds();
  void ClickButtonWatchVideo();
  void OnCompleteRewardVideo();

  /// The current rung of the break ladder.
  int countInter = 0;
  /// The videos still to watch.
  int countRemoveAds = 10;
  bool isSkipInter = false;
  bool isFirstInter = true;
  Routine showInterCoroutine;
  Tween _countdown;
};

}  // namespace game
