#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class Camera;
class Drawable;
class Outline;

/// The light and the weather.
struct Environment {
  Vec3 towardSun = Normalized(Vec3(-0.42f, 0.7f, -0.58f));
  /// A surface gets the sun by its angle, plus a blend of sky and ground light by how far it faces up.
  Color sunLight{0.36f, 0.3f, 0.16f};
  Color skyLight{0.72f, 0.76f, 0.86f};
  Color groundLight{0.76f, 0.73f, 0.76f};
  Color zenith = Color::Hex(0x58B6FF);
  /// Also the colour of the haze.
  Color horizon = Color::Hex(0xDFF3FF);
  /// The depths at which the haze begins, and at which it hides everything.
  float hazeStart = 55;
  float hazeEnd = 400;
};

/// A point of the ground, and the way it faces there.
struct GroundPoint {
  float height = 0;
  Vec3 normal = kUp;
};

/// All that there is to draw. Unlike the `Renderer`, it also exists without a window.
class RenderWorld {
 public:
  Environment environment;
  /// Finds the ground under a point, for blob shadows. It is asked only for those that are drawn.
  std::function<std::optional<GroundPoint>(Vec3 point)> findGround;

  /// Drawn for each camera after its meshes and quads, with blending (straight alpha) and the depth test on,
  /// depth writes and face culling off. A pass may leave the GL state as it likes.
  std::vector<std::function<void(const View&)>> worldPasses;
  /// Drawn on the cleared screen ahead of its camera: the solid parts of an overlay, which write depth so
  /// that no pixel behind them is shaded. A cover sets the GL state that it needs.
  std::vector<std::function<void()>> covers;
  /// Drawn last, over the whole screen, in a world pass's state but without the depth test.
  std::vector<std::function<void()>> overlays;

  /// Fills the list with what its view shows.
  void Collect(DrawList& list) const;

  /// The live cameras, in the order in which they were enabled.
  const std::vector<Camera*>& Cameras() const { return _cameras; }
  const Material& PlainMaterial() const { return _plainMaterial; }

  RenderWorld();

 private:
  friend class Camera;
  friend class Drawable;
  friend class Outline;

  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);
  std::optional<Color> OutlineOf(const Drawable& drawable) const;
  std::optional<Quad> ShadowOf(const Drawable& drawable, const View& view) const;

  // Each takes itself off its list when it is disabled.
  std::vector<Drawable*> _drawables;
  std::vector<Camera*> _cameras;
  std::vector<Outline*> _outlines;
  Material _plainMaterial;
  Material _shadowMaterial;
};

}  // namespace engine
