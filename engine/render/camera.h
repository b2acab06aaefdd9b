#pragma once

#include <memory>
#include <optional>

#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks along its object's z axis, and draws while it is live.
class Camera : public Component {
 public:
  Lens lens;
  LayerMask cullingMask = LayerMask::All();
  bool isMain = false;
  /// Of the live cameras without a target, the one with the highest priority fills the screen; among equals,
  /// the one enabled last.
  int priority = 0;
  /// A render target to draw into in place of the screen.
  std::shared_ptr<Texture> target;
  /// Takes the place of the sky and its haze, and brings a light that goes with the camera. It may be
  /// `kClear`.
  std::optional<Color> background;

  /// The live camera marked `isMain`, or null.
  static Camera* Main();
  /// The live camera that fills the screen, or null.
  static Camera* OnScreen();

  View GetView() const;
  /// Pixels from the bottom left; none for a point behind the camera.
  std::optional<Vec2> WorldToScreen(Vec3 point) const { return GetView().WorldToScreen(point); }
  Vec3 ScreenToWorld(Vec2 pixel, float depth) const { return GetView().ScreenToWorld(pixel, depth); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
