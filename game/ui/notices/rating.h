#pragma once

#include <string_view>
#include <vector>

#include "engine/async/routine.h"
#include "framework/ui/base_ui.h"
#include "game/fwd.h"

namespace game {

/// Asks for a rating. Five stars lead to the store's review, and end the asking for good.
class Rating : public BaseUI {
 public:
  static constexpr std::string_view IS_RATE_5_STAR = "IsRate5Star";

  /// The five lit stars.
  std::vector<Ref<SceneObject>> star;

  void SetInfo();
  // The scene binds these to the stars.
  Routine FiveStar();
  Routine Close();

 private:
  void LightStars(int count);

  /// 0 until the player has answered.
  int selectedStars = 0;
};

}  // namespace game
