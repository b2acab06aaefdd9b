#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/scene_object.h"
#include "standins/standin_settings.h"

namespace standins {

/// The placeholder for a banner or an MREC, as the game has set it up. Its object, "AdBanner" or "AdMREC",
/// exists while it is on screen.
struct AdBox {
  AdFormat format = AdFormat::Banner;
  AdPlace place;
  Color background = kClear;
  std::map<std::string, std::string> parameters;
  bool isVisible = false;
  std::function<void()> onClicked;
  Ref<SceneObject> object;

  /// Makes the screen agree with the fields. `density` is in pixels to a density-independent unit.
  void Refresh(bool isLoaded, float density);
};

}  // namespace standins
