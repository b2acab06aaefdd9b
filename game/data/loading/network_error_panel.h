#pragma once

#include "engine/scene/scene_object.h"
#include "framework/ui/base_ui.h"
#include "game/data/prelude.h"

namespace game {

/// Tells the player in the game scene that the device is offline.
class NetworkErrorPanel : public BaseUI {
 public:
  /// From the start of its in-animation to the end of its out-animation.
  bool IsActive = false;

  // Either may be called every frame.
  void SetShow();
  void SetHide();
  void OnTap() { Hide(); }

 private:
  void OnInAnimationStart() override { IsActive = true; }
  void OnOutAnimationFinish() override { IsActive = false; }
};

/// The same notice for the loading scene, which has no animated panels.
class NetworkErrorPanel2 : public Component {
 public:
  bool IsActive = false;

  // Either may be called every frame.
  void SetShow();
  void SetHide();
  void OnTap() { Object().SetActive(false); }

 private:
  void OnEnable() override { IsActive = true; }
  void OnDisable() override { IsActive = false; }
};

}  // namespace game
