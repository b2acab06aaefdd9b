#pragma once

#include <vector>

#include "engine/models/model_data.h"

namespace engine {

/// Unrolls a model's list of parts, with its groups, repeats, mirrors and included pieces.
std::vector<Part> ReadParts(const Json& list, const Palette& palette);

/// The same parts on the other side of x = 0.
std::vector<Part> Mirrored(std::vector<Part> parts);

}  // namespace engine
