#pragma once

#include <vector>

#include "engine/effects/ribbon.h"
#include "engine/render/drawable.h"

namespace engine {

/// A ribbon through a list of points. Its material's "_BaseMap" spans the whole length once, times the
/// material's `tiling.x`.
class LineRenderer : public Drawable {
 public:
  std::vector<Vec3> points{Vec3(0), Vec3(0)};
  /// Otherwise the points are in the object's space.
  bool usesWorldSpace = true;
  float width = 0.5f;
  Color color = kWhite;
  /// Lies level, like a road marking, in place of turning to the camera.
  bool isFlat = false;
  /// Raises the whole line, so that one between two points of the ground stays clear of it.
  float lift = 0;

  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;
  void Submit(DrawList& list, Detail detail) override;

 private:
  std::vector<RibbonPoint> Ribbon() const;
};

/// For a line on which chevrons run from the first point to the last.
std::shared_ptr<Material> MakeChevronMaterial(Color color);

}  // namespace engine
