/*
 * Runs the switches for sound, music and vibration. A tap changes the setting first and then hands
 * the stored value to ChangeButton, so a switch shows what the setting holds. SetInfo uses the
 * same slide to bring the switches to their stored state.
 */
#include "game/ui/settings/setting_panel.h"

#include "engine/ui/rect_transform.h"
#include "game/shortcuts.h"
#include "game/ui/widgets.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.2f;

SettingData& Settings() { return Game().settingData; }

}  // namespace

void ButtonSetting::ChangeButton(bool isOn) {
  // The handle can move half the spare width either way from the middle: a track of 100 and a
  // handle of 40 give 30.
  const float reach = (rectButton->Size().x - rectHandle->Size().x) / 2;
  const float end = isOn ? reach : -reach;
  const auto moveHandle = [this](float x) {
    rectHandle->SetAnchoredPosition({x, rectHandle->AnchoredPosition().y});
  };
  // Otherwise a quick second tap would leave two slides moving the handle, and the older one could
  // still set its outdated label.
  _slide.Kill();
  // The slide starts at the opposite end, wherever the handle stands: switching on with a reach of
  // 30 runs from -30 to 30.
  _slide = Tweens::Value(this, -end, end, kSlideSeconds, moveHandle)
               .SetEase(Ease::Linear)
               .OnComplete([this, isOn] {
                 textOn->SetActive(isOn);
                 textOff->SetActive(!isOn);
                 imageButton->sprite = Sprites().buttons.at(isOn ? ButtonSettingType::SettingOn
                                                                 : ButtonSettingType::SettingOff);
               });
}

void SettingPanel::SetInfo() {
  OnClick(btnClose, this, &SettingPanel::ClickButtonClose);
  OnClick(btnSound, this, &SettingPanel::ChangeSound);
  OnClick(btnMusic, this, &SettingPanel::ChangeMusic);
  OnClick(btnVibrate, this, &SettingPanel::ChangeVibrate);
  btnSettingSound->ChangeButton(Settings().IsSoundOn);
  btnSettingMusic->ChangeButton(Settings().IsMusicOn);
  btnSettingVibrate->ChangeButton(Settings().IsVibraOn);
}

void SettingPanel::SoundClick() { PlayClick(); }

void SettingPanel::ClickButtonClose() {
  SoundClick();
  Close();
}

void SettingPanel::ChangeSound() {
  Settings().ChangeSound();
  btnSettingSound->ChangeButton(Settings().IsSoundOn);
}

void SettingPanel::ChangeMusic() {
  Settings().ChangeMusic();
  btnSettingMusic->ChangeButton(Settings().IsMusicOn);
}

void SettingPanel::ChangeVibrate() {
  Settings().OnChangeVibra();
  btnSettingVibrate->ChangeButton(Settings().IsVibraOn);
}

}  // namespace game
