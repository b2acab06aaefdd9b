#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// How much of its geometry something is worth at its size on the picture: `Full` while its bounding sphere
/// spans more than 1/6 of the picture's height, `Reduced` down to 1/16, `Least` below that.
enum class Detail { Full, Reduced, Least };

enum class MotionVectors { Camera, Object, ForceNoMotion };

/// Costly features that a scene may allow or forbid for each drawable. This renderer has none of them, so
/// they are only kept.
struct RenderOptions {
  bool usesLightProbes = true;
  bool usesReflectionProbes = true;
  MotionVectors motionVectors = MotionVectors::Object;
  bool hasSkinnedMotionVectors = true;
  bool allowsDynamicOcclusion = true;
  int bonesPerVertex = 4;
};

/// Something that cameras draw while it is live. Between pictures it costs nothing.
class Drawable : public Component {
 public:
  /// It is left out when all of it is farther from the camera than this.
  float drawDistance = std::numeric_limits<float>::infinity();
  /// It is also left out when the camera comes this near, so that no figure is seen from inside.
  float clearance = 0;
  bool castsShadow = true;
  /// Of the blob shadow under the object's origin, in the object's own units; 0 for none.
  float shadowRadius = 0;
  /// Where the shadow lies. Without one, `RenderWorld::findGround` is asked, else it lies at the origin.
  std::optional<float> groundHeight;
  RenderOptions options;

  /// The material that others may use too. Null draws plainly lit.
  const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material);
  /// Swaps the shared material for a copy at the first call, so that changes show on this drawable alone.
  const std::shared_ptr<Material>& OwnMaterial();

  /// A box in the object's space around all that it may draw; empty while there is nothing.
  virtual Bounds LocalBounds() const = 0;
  virtual Bounds WorldBounds() const;
  /// Adds its pieces to a picture in which it shows. This is the place for work that only the picture needs.
  virtual void Submit(DrawList& list, Detail detail) = 0;

 protected:
  /// An override must call these.
  void OnEnable() override;
  void OnDisable() override;

  /// The shared material, or the plain one.
  const Material& MaterialToDraw() const;
  /// For the `LocalBounds` of a drawable whose shape is given in world space.
  Bounds IntoObjectSpace(const Bounds& world) const;

 private:
  friend class RenderWorld;

  std::shared_ptr<Material> _material;
  bool _ownsMaterial = false;
  std::size_t _worldIndex = 0;
  mutable Bounds _measuredLocal;
  mutable Bounds _measuredWorld;
  mutable std::uint32_t _measuredVersion = 0;
};

}  // namespace engine
