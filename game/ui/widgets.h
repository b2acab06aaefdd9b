#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/audio_manager.h"
#include "game/data/big_number_extension.h"
#include "game/data/enums.h"
#include "game/fwd.h"

namespace game {

// What the code of every screen needs.

using BigNumberExtension::ToReadableString;

inline void PlayClick() { PlaySound(SoundType::buttonClick); }

/// Shows or hides the object of a widget.
template <class Widget>
void SetShown(const Ref<Widget>& widget, bool isShown) {
  widget->Object().SetActive(isShown);
}

/// Makes a method the only thing that a button does.
template <class Owner, class Method>
void OnClick(const Ref<Button>& button, Owner* owner, Method method) {
  button->onClick.Clear();
  button->onClick.Connect(owner, method);
}

/// "x3".
inline std::string CountText(int count) { return fmt::format("x{}", count); }

/// Lets a button be tapped or not, and gives it the face to match.
void SetButtonState(Button& button, Image& face, bool isEnabled, ButtonSettingType look);

}  // namespace game
