#pragma once

#include "engine/ui/sprite.h"
#include "framework/ui/base_ui.h"
#include "game/data/game_events.h"
#include "game/fwd.h"

namespace game {

/// The top bar: the avatar, the gold, and the ways to the outfit shop and the settings.
class InfoPanel : public BaseUI {
 public:
  Ref<Button> btnOutFit;
  Ref<Button> btnSetting;
  Ref<Text> txtGold;
  Ref<Image> imgAvatar;
  /// Fills the frame until a character has been chosen.
  Ref<SceneObject> avatarStandIn;
  Sprite defaultAva;
  Sprite girlDefaultAva;

  void SetInfo();
  void SetAvatar();
  void ActiveButtonOutfit(bool isActive);

 private:
  void OnEnable() override { Events().AddListener<GoldEvent>(this, &InfoPanel::ChangeTextGold); }
  void OnDisable() override { Events().RemoveListener<GoldEvent>(this, &InfoPanel::ChangeTextGold); }

  void ChangeTextGold(const GoldEvent& e);
  void ClickButtonOutFit();
  void ClickButtonSetting();
};

}  // namespace game
