#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

/// The game's one random sequence. Whatever only decorates the picture draws from a generator of its own, so
/// that a game plays the same with and without a window.
namespace engine::Random {

void Seed(std::uint64_t seed);
/// In [min, max), and `min` when that range is empty.
int Range(int min, int max);
/// In [min, max].
float Range(float min, float max);
/// In [0, 1].
float Value();
Vec3 InsideUnitSphere();

/// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(const List& list) {
  return list.at(Range(0, static_cast<int>(std::size(list))));
}

}  // namespace engine::Random
