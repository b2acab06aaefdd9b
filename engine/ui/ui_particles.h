#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

/// Bursts of sprites that scatter from the middle of its rectangle and then fly to a target, on real time.
class UiParticles final : public Graphic {
 public:
  Sprite sprite;
  /// An object on a canvas. Without one the particles fall back to where they came from.
  Ref<SceneObject> target;
  int count = 12;
  /// Of one particle, and how far they scatter, in canvas units.
  float size = 52;
  float spread = 150;
  /// Until the first particle arrives; the others follow closely.
  float flightSeconds = 0.8f;

  /// Raised once for each burst, with or without a window.
  Signal<> onFirstParticleArrived;

  UiParticles() { isHitTarget = false; }

  /// Starts a burst, beside any that are under way. Nothing happens while it is not live.
  void Play();
  bool IsPlaying() const { return !_bursts.empty(); }

  void Paint(Painter& painter, const Rect& rect) override;

 private:
  struct Burst {
    float age = 0;
    int number = 0;
  };

  void OnUpdate() override;
  void OnDisable() override { _bursts.clear(); }

  std::vector<Burst> _bursts;
  int _played = 0;
};

}  // namespace engine
