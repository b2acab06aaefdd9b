/*
 * Builds the loading scene: the managers first, then the screen from its layout, and last the
 * component that drives it, wired to the parts it needs. The remote config manager is handed over
 * on an inactive object, so it waits to be woken. Children are looked up by path, so the names in
 * the layout and here must agree.
 */
#include "content/loading_scene.h"

#include "engine/assets/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "framework/core/tick_manager.h"
#include "game/data/game_manager.h"
#include "game/data/loading/loading_scene.h"
#include "game/data/loading/network_error_panel.h"
#include "game/data/tables/field_readers.h"
#include "services/service_setup.h"

namespace content {

using namespace game;

namespace {

std::vector<std::string> LoadTexts() {
  const Json json = Assets::ReadJson("tuning/loading_texts.json");
  std::vector<std::string> texts = ReadList(json, Words);
  // An empty list is refused here, so LoadingScene is given at least one text.
  if (texts.empty()) json.Fail("needs at least one text");
  return texts;
}

SceneObject& AddSleepingRemoteConfig(Scene& scene) {
  SceneObject& object = scene.Create("RemoteConfigManager");
  // The object goes inactive before the manager is added, so that the manager does not wake at
  // once.
  object.SetActive(false);
  AddRemoteConfigManager(object);
  return object;
}

NetworkErrorPanel2& AddOfflineNotice(SceneObject& overlay) {
  auto& notice = overlay.Add<NetworkErrorPanel2>();
  overlay.Get<Button>().onClick.Connect(&notice, &NetworkErrorPanel2::OnTap);
  return notice;
}

/// The mimblets on the road squash and stretch, each to its own beat.
void AnimateParade(const SceneObject& parade) {
  // Half a beat lasts 0.32 seconds for the first, then 0.355, 0.39 and so on, so neighbours drift
  // apart.
  float seconds = 0.32f;
  for (SceneObject* mimblet : parade.Children()) {
    Tweens::Scale(*mimblet, {0.94f, 1.1f, 1}, seconds).SetLoops(Tween::kForever, LoopType::Yoyo);
    seconds += 0.035f;
  }
}

}  // namespace

void BuildLoadingScene(Scene& scene, const GameData& data) {
  scene.Create("GameManager").Add<GameManager>(data);
  scene.Create("UpdateManager").Add<TickManager>();
  AddTrackingManager(scene.Create("TrackingManager"));
  AddAdManager(scene.Create("AdManager"));
  AddAppReviewManager(scene.Create("AppReviewManager"));

  SceneObject& screen = scene.Create("LoadingScreen");
  Layout::Apply("loading", screen);
  AnimateParade(screen.Child("Parade"));

  auto& loading = screen.Add<LoadingScene>();
  loading.imgFill = screen.Child("Bar/Fill").Get<Image>();
  loading.loadingTxt = screen.Child("LoadingText").Get<Text>();
  loading.loadings = LoadTexts();
  loading.remoteConfigManager = AddSleepingRemoteConfig(scene);
  loading.networkErrorPanel2 = AddOfflineNotice(screen.Child("Offline"));
}

}  // namespace content
