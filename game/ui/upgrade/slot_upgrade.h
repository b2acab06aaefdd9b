#pragma once

#include "engine/scene/component.h"
#include "game/data/tables/table_rows.h"
#include "game/fwd.h"

namespace game {

/// One requirement of a house upgrade: so many mimblets of a kind, or so much gold.
class SlotUpgrade : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> txt;
  Ref<Text> txtNameSlot;
  /// Shown while the requirement is met.
  Ref<SceneObject> check;
  RawUpgrade rawUpgrade;

  void SetSlotMimblet();
  void SetSlotGold();
  void CheckCoditionGold();
  void CheckConditionMimblet();
  bool IsMet() const;
};

}  // namespace game
