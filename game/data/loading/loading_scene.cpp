/*
 * Plays the start-up as one coroutine, while the frame update beside it counts the time, rotates
 * the texts and switches the offline notice. The coroutine waits for the remote configuration,
 * then for an app-open advertisement, and finally loads the game scene. The two sides meet in
 * time_count: OnUpdate advances it, and both waits give up by it.
 */
#include "game/data/loading/loading_scene.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_manager.h"
#include "game/data/loading/network_error_panel.h"
#include "services/ads/ad_manager.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/tracking/tracking_manager.h"

namespace game {
namespace {

// Seconds.
constexpr float kPatience = 12;
constexpr float kBeforeFetch = 1;
constexpr float kBeforeAppOpen = 2;
constexpr float kAfterAppOpen = 0.2f;
constexpr float kPerText = 0.5f;

// A manager that does not exist yet counts as an unfinished fetch, so the caller goes on waiting.
bool IsFetchOver() {
  const RemoteConfigManager* remote = RemoteConfigManager::Instance();
  return remote && remote->isFetchSuccess;
}

}  // namespace

Routine LoadingScene::StartUp() {
  Use<Application>().targetFrameRate = GameManager::kFrameRate;
  Use<Application>().vSyncCount = 0;
  imgFill->fillAmount = 0;
  loadingTxt->text = loadings.at(0);
  co_await Seconds(kBeforeFetch);

  remoteConfigManager->SetActive(true);
  // The limit runs from the first frame, not from here. If this wait ends by running out at 12
  // seconds, the later wait for the advertisement ends on its first check.
  co_await Until([&] { return IsFetchOver() || IsOutOfPatience(); });
  co_await NextFrame();
  Log::SetFilter(LogLevel::Error);
  TrackingManager::TrackUserProperty("is_developer", "false");
  Game().GetRemoteConfig();

  const Ref<AdManager> ads = AdManager::Instance();
  _tweener =
      Tweens::Value(this, 0.0f, 1.0f, timeProgress, [this](float fill) { imgFill->fillAmount = fill; });
  co_await Seconds(kBeforeAppOpen);
  co_await Until([&] { return ads->IsLoaded(AdsType::AppOpen) || IsOutOfPatience(); });
  if (!Profile().IsRemoveAds) ads->ShowAdsOpenFirt();
  co_await Seconds(kAfterAppOpen);

  ads->InitAdsInGame(false);
  // The tween's callback writes to imgFill, so it is stopped before the scene changes. With
  // timeProgress at 2 the bar has had its time, as the fixed waits alone take 2.2 seconds.
  _tweener.Kill();
  Use<Scene>().Load(kGameSceneIndex);
}

bool LoadingScene::IsOutOfPatience() const { return time_count > kPatience; }

void LoadingScene::OnUpdate() {
  time_count += Time::Delta();
  RotateText();
  if (Use<Application>().IsOnline()) {
    networkErrorPanel2->SetHide();
  } else {
    networkErrorPanel2->SetShow();
  }
}

void LoadingScene::RotateText() {
  timer += Time::Delta();
  if (timer <= kPerText) return;
  timer = 0;
  loadingTxt->text = loadings.at(c);
  // Wraps to the start: three texts give the indices 0, 1, 2, 0.
  c = (c + 1) % loadings.size();
}

}  // namespace game
