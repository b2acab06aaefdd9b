#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/drawable.h"

namespace engine {

class Json;

using MeshMaker = std::function<Mesh(Detail)>;

/// One of the shapes that a model's file can name.
struct ShapeKind {
  /// The key whose value gives its size or its points.
  std::string_view name;
  /// The further keys that it understands.
  std::vector<std::string_view> options;
  MeshMaker (*read)(const Json& value, const Json& entry);
};

std::span<const ShapeKind> ShapeKinds();
/// Reads a whole number that must lie within limits, and may be left out.
int ReadCount(const Json& entry, std::string_view key, int fallback, int least, int most);

}  // namespace engine
