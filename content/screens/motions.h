#pragma once

#include "content/prelude.h"
#include "engine/scene/component.h"
#include "game/fwd.h"

namespace framework {
class UIElement;
}

/// Small movements that make the screens lively. The game's rules never depend on them.
namespace content {

/// Springs its object up to full size whenever that is switched on.
class PopIn final : public Component {
  void OnEnable() override;
};

/// Sends the emitter's particles to a counter's icon, which bounces as they arrive.
void FlyTo(UiParticles& emitter, SceneObject& icon);

/// Turns the object slowly for as long as the panel is up.
void SpinWhileShown(SceneObject& object, UIElement& panel);

}  // namespace content
