/*
 * Runs the repeating ad break. ShowInterPopup waits, opens the panel and starts the countdown,
 * which ends in an interstitial. The ad's callbacks enable the award button, and taking the award
 * moves the ladder on by one rung and starts the next wait. The second board pays gold for each
 * video and, after the last, sets isSkipInter, so that ResetShowInter starts no further wait. The
 * places on the two ladders live in countInter and countRemoveAds, which SetInfo leaves as they
 * are.
 */
#include "game/ui/offers/ads_bonus_reward_panel.h"

#include "engine/ui/joystick.h"
#include "game/data/game_events.h"
#include "game/shortcuts.h"
#include "game/ui/offers/slot_bonus_reward.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/widgets.h"
#include "services/ads/ad_manager.h"

namespace game {
namespace {

constexpr int kCountdownFrom = 3;
constexpr Color kPassedLine{0, 1, 0, 1};

// A ladder needs at least as many rungs as there are rows, or at() throws. Spare rungs keep what
// they had.
void FillLadder(const AdsBonusRewardPanel::Ladder& ladder, const std::vector<RawReward>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ladder.at(i)->SetupSlot(Sprites().rewards.at(rows[i].RewardType), rows[i].Award);
  }
}

/// Points at one rung, and ticks off those before it.
void CheckAndArrow(const AdsBonusRewardPanel::Ladder& ladder, int index) {
  for (int i = 0; i < std::ssize(ladder); ++i) {
    SlotBonusReward& rung = *ladder[i];
    // With index 2, rungs 0 and 1 are ticked, rung 2 has the arrow and moves, and the later ones
    // are bare.
    rung.arrow->SetActive(i == index);
    rung.check->SetActive(i < index);
    rung.SetMove(i == index);
    Log::Info("i= {}name:{}", i, rung.Object().name);
  }
}

}  // namespace

void AdsBonusRewardPanel::SetInfo() {
  Log::Info("<color> isRemoveAds: {}</color>", Profile().IsRemoveAds ? "True" : "False");
  if (Profile().IsRemoveAds) return;
  ShowVideoBoard(false);
  isSkipInter = false;
  OnClick(btnClose, this, &AdsBonusRewardPanel::CloseBoardRemoveAds);
  OnClick(btnGetBonus, this, &AdsBonusRewardPanel::ClickGetAward);
  OnClick(btnRemoveAds, this, &AdsBonusRewardPanel::ClickRemoveAds);
  OnClick(btnWatchVideo, this, &AdsBonusRewardPanel::ClickButtonWatchVideo);
  for (const Ref<Image>& line : listLines) line->color = kWhite;
  txtCountAds->text = std::to_string(countRemoveAds);
  CheckAndArrow(listSlotBonus, countInter);
  FillLadder(listSlotBonus, Game().rawRewardInterData.rawRewardInters);
  FillLadder(listSlotRemoveAds, Game().rawRewardRemoveData.rawRewardRemoves);
  showInterCoroutine = ShowInterPopup();
}

void AdsBonusRewardPanel::ResetShowInter() {
  Ui().joystickMove->Reset();
  // The old wait is stopped first, so that two waits do not run side by side and open the panel
  // twice.
  StopCrtShowInterPopup();
  if (!isSkipInter && !Profile().IsRemoveAds) showInterCoroutine = ShowInterPopup();
}

EnabledRoutine AdsBonusRewardPanel::ShowInterPopup() {
  co_await Seconds(isFirstInter ? Config().interStartTime : Config().timeFrequency);
  // If the time runs out while a pop-up is open, the break is held back until none is visible.
  // This panel counts as one too.
  co_await Until([] { return !Ui().IsAnyPopupActive(); });
  SetupWaitInter();
  Open();
  CoolDown();
}

void AdsBonusRewardPanel::Open() {
  Show();
  isFirstInter = false;
}

void AdsBonusRewardPanel::Close() {
  // A countdown left running would go on to ask for the ad after the panel has closed.
  _countdown.Kill();
  Hide();
}

void AdsBonusRewardPanel::OnInAnimationStart() {
  ShopViewPanel::OnInAnimationStart();
  Events().Raise(OpenInterAdsEvent());
}

void AdsBonusRewardPanel::OnOutAnimationStart() {
  ShopViewPanel::OnOutAnimationStart();
  Events().Raise(CloseInterAdsEvent());
}

void AdsBonusRewardPanel::SetupWaitInter() {
  ShowVideoBoard(false);
  SetAwardReady(false);
}

void AdsBonusRewardPanel::CoolDown() {
  const auto showCount = [this](int count) { txtCount->text = std::to_string(count); };
  // Runs evenly from 3 to 1 in 3 seconds, and then asks for the ad.
  _countdown = Tweens::Value(this, kCountdownFrom, 1, kCountdownFrom, showCount)
                   .SetEase(Ease::Linear)
                   .OnComplete([this] { WatchAdsInter(); });
}

void AdsBonusRewardPanel::WatchAdsInter() {
  // The award is the player's whether or not there was anything to show.
  const Callback<> goOn{this, &AdsBonusRewardPanel::OnCompletedInter};
  Ads().Show(AdsType::Interstitial, goOn, "ads_break", goOn);
}

void AdsBonusRewardPanel::OnCompletedInter() { SetAwardReady(true); }

void AdsBonusRewardPanel::SetAwardReady(bool isReady) {
  using enum ButtonSettingType;
  SetButtonState(*btnGetBonus, *imgButtonGetBonus, isReady, isReady ? Green_two : Gray);
  SetButtonState(*btnRemoveAds, *imgButtonRemoveAds, isReady, isReady ? Yellow : Gray_two);
  takeReward->SetActive(isReady);
  coolDown->SetActive(!isReady);
}

void AdsBonusRewardPanel::ClickGetAward() {
  // Its buttons can still be tapped while it closes.
  if (!IsVisible()) return;
  // The award is read before countInter moves on. After the last rung the ladder begins again: of
  // ten rungs, (9 + 1) % 10 gives 0.
  Profile().ChangeGold(listSlotBonus.at(countInter)->award);
  countInter = (countInter + 1) % static_cast<int>(listSlotBonus.size());
  CheckAndArrow(listSlotBonus, countInter);
  ResetShowInter();
  Close();
}

void AdsBonusRewardPanel::ShowVideoBoard(bool isShown) {
  boardGetReward->SetActive(!isShown);
  boardRemoveAds->SetActive(isShown);
  SetShown(btnClose, isShown);
}

void AdsBonusRewardPanel::ClickRemoveAds() {
  PlayClick();
  ShowVideoBoard(true);
  CheckAndArrow(listSlotRemoveAds, VideosWatched());
}

void AdsBonusRewardPanel::CloseBoardRemoveAds() {
  PlayClick();
  ShowVideoBoard(false);
}

void AdsBonusRewardPanel::ClickButtonWatchVideo() {
  WatchVideo("ads_remove_ads", {this, &AdsBonusRewardPanel::OnCompleteRewardVideo});
}

void AdsBonusRewardPanel::OnCompleteRewardVideo() {
  // With no videos left, VideosWatched equals the ladder's size, and at() below would throw.
  if (countRemoveAds <= 0) return;
  // Paid before the count drops, while VideosWatched still points at the rung just earned: with
  // ten rungs and 10 left, that is rung 0.
  Profile().ChangeGold(listSlotRemoveAds.at(VideosWatched())->award);
  txtCountAds->text = std::to_string(--countRemoveAds);
  if (countRemoveAds > 0) {
    listLines.at(listLines.size() - countRemoveAds)->color = kPassedLine;
    return CheckAndArrow(listSlotRemoveAds, VideosWatched());
  }
  CloseBoardRemoveAds();
  // The break on screen still pays its award. Taking it calls ResetShowInter, which then starts no
  // new wait.
  OfferSkipInter();
  SetButtonState(*btnRemoveAds, *imgButtonRemoveAds, false, ButtonSettingType::Gray_two);
}

}  // namespace game
