#pragma once

#include "engine/async/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/fwd.h"

namespace game {

/// One rung of a gold ladder.
class SlotBonusReward : public Component {
 public:
  Ref<Image> imgIcon;
  Ref<Text> txtAward;
  /// An endless tween, which plays while this is the current rung.
  Tween iconAnim;
  /// The marks of a rung that has been passed, and of the current one.
  Ref<SceneObject> check;
  Ref<SceneObject> arrow;
  int award = 0;

  void SetupSlot(const Sprite& icon, int gold);
  void SetMove(bool isMove);
};

}  // namespace game
