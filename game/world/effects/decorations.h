#pragma once

#include <memory>
#include <vector>

#include "engine/async/routine.h"
#include "engine/core/color.h"
#include "framework/core/tickable_behaviour.h"
#include "game/fwd.h"

namespace game {

/// Takes a material through a list of colours, round and round.
class EffectCanh : public Component {
 public:
  std::vector<Color> colors;
  std::shared_ptr<Material> mat;

 private:
  void OnStart() override { CycleColors(); }
  Routine CycleColors();
};

/// Keeps its object facing the way that the main camera faces.
class CameraFoward : public TickableBehaviour {
 public:
  void OnTickableUpdated(float dt) override;

 private:
  Ref<Camera> main;
};

}  // namespace game
