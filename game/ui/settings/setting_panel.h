#pragma once

#include "engine/async/tween.h"
#include "framework/ui/base_ui.h"
#include "game/fwd.h"

namespace game {

/// A switch whose handle slides from end to end.
class ButtonSetting : public Component {
 public:
  Ref<SceneObject> textOn;
  Ref<SceneObject> textOff;
  /// The track, and the handle, which is anchored to the track's middle.
  Ref<RectTransform> rectButton;
  Ref<RectTransform> rectHandle;
  Ref<Image> imageButton;

  /// The label and the face change when the handle arrives.
  void ChangeButton(bool isOn);

 private:
  Tween _slide;
};

/// The switches for sound, music and vibration.
class SettingPanel : public BaseUI {
 public:
  Ref<Button> btnClose;
  Ref<Button> btnSound;
  Ref<Button> btnMusic;
  Ref<Button> btnVibrate;
  Ref<ButtonSetting> btnSettingSound;
  Ref<ButtonSetting> btnSettingMusic;
  Ref<ButtonSetting> btnSettingVibrate;

  void SetInfo();
  void Open() { Show(); }
  void Close() { Hide(); }
  void SoundClick();

 private:
  void ClickButtonClose();
  void ChangeSound();
  void ChangeMusic();
  void ChangeVibrate();
};

}  // namespace game
