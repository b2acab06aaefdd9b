#pragma once

#include <optional>
#include <vector>

#include "engine/models/shape_kinds.h"

namespace engine {

/// The geometry of one part, in its own space, without colour.
class Shape {
 public:
  /// From an entry of a model's file that has the kind's name as a key.
  Shape(const ShapeKind& kind, const Json& entry);

  Mesh Build(Detail detail) const;

 private:
  MeshMaker _make;
  /// The directions in which the faces that are left out look.
  std::vector<Vec3> _omitted;
  bool _isFaceted;
};

/// The frame (z outward, y as upright as can be) at the outermost point of a mesh that lies in a direction
/// from its middle. None when no surface lies that way.
std::optional<Mat4> SurfaceFrame(const Mesh& mesh, Vec3 direction);

}  // namespace engine
