#pragma once

#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/async/tween.h"
#include "game/data/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class NetworkErrorPanel2;

inline constexpr int kLoadingSceneIndex = 0;
inline constexpr int kGameSceneIndex = 1;

/// Runs the start-up: remote configuration, the app-open advertisement, then the game scene.
class LoadingScene : public Component {
 public:
  Ref<Image> imgFill;
  /// Seconds in which the bar fills.
  float timeProgress = 2;
  /// Shown in turn. There must be at least one.
  std::vector<std::string> loadings;
  Ref<Text> loadingTxt;
  /// Inactive until the start-up wants the fetch to begin.
  Ref<SceneObject> remoteConfigManager;
  Ref<NetworkErrorPanel2> networkErrorPanel2;

 private:
  void OnStart() override { StartUp(); }
  void OnUpdate() override;

  Routine StartUp();
  bool IsOutOfPatience() const;
  void RotateText();

  /// Seconds since the first frame. Both waits for a provider share one limit on it.
  float time_count = 0;
  /// Seconds since the text last changed, and the index of the next one.
  float timer = 0;
  std::size_t c = 0;
  Tween _tweener;
};

}  // namespace game
