#pragma once

#include <vector>

#include "engine/models/model_data.h"

namespace engine {

/// Unrolls a model's list of parts, with its groups, repeats, mirrors and included pieces. Only the parts
/// that name a joint have one.
std::vector<Part> ReadParts(const Json& list, const Palette& palette, const Skeleton& skeleton);

/// The same parts on the other side of x = 0, each on the twin of its joint where there is one.
std::vector<Part> Mirrored(std::vector<Part> parts, const Skeleton& skeleton);

}  // namespace engine
