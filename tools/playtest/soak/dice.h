#pragma once

#include <cstdint>
#include <random>

namespace playtest {

/// Luck that leaves the game's own random sequence alone.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : _random(seed) {}

  /// In [0, sides).
  int Roll(std::size_t sides) { return static_cast<int>(_random() % sides); }
  bool OneIn(int sides) { return Roll(sides) == 0; }
  const auto& Pick(const auto& list) { return list.at(Roll(list.size())); }

 private:
  std::mt19937_64 _random;
};

}  // namespace playtest
