#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/models/model.h"
#include "engine/models/shape.h"

namespace engine {

/// A colour, with the palette name by which a material can replace it. One given in hex has no name.
struct Paint {
  std::string name;
  /// Clear until one is chosen.
  Color color = kClear;
};

/// How a part looks.
struct PartStyle {
  /// The colour runs from the bottom of the shape to its top.
  Paint bottom;
  Paint top;
  float opacity = 1;
  int slot = 0;
  /// `VertexFlag`s.
  std::uint8_t flags = 0;
  /// The last level at which it shows. Without one, its size decides.
  std::optional<Detail> lastDetail;
};

/// One shape in its place.
struct Part {
  std::shared_ptr<const Shape> shape;
  /// Into the model's space.
  Mat4 matrix;
  PartStyle style;
  int joint = kNoJoint;
};

/// What a model's file says, with every group, repeat, mirror and included piece unrolled into parts.
struct ModelData {
  Skeleton skeleton;
  std::shared_ptr<const Controller> controller;
  std::vector<Part> parts;
  std::optional<float> iconYaw;

  static ModelData Read(const Json& json);
};

}  // namespace engine
