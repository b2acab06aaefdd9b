/*
 * Runs two small visual loops: one fades a material from colour to colour, the other copies the
 * main camera's forward direction to an object.
 */
#include "game/world/effects/decorations.h"

#include "engine/async/tween.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace game {

Routine EffectCanh::CycleColors() {
  constexpr float kSecondsPerColor = 0.3f;
  // An empty list ends the loop before the modulo could divide by zero. With three colours, step 4
  // takes index 1.
  for (std::size_t i = 0; !colors.empty(); ++i) {
    Tweens::Value(this, mat->GetColor(), colors[i % colors.size()], kSecondsPerColor,
                  [this](Color color) { mat->SetColor(Material::kBaseColor, color); });
    co_await Seconds(kSecondsPerColor);
  }
}

void CameraFoward::OnTickableUpdated(float /*dt*/) {
  if (!main) main = Camera::Main();
  if (main) Object().SetForward(main->Object().Forward());
}

}  // namespace game
