/*
 * Draws numbers and points from one shared generator. Every draw comes down to the int `Range`, so
 * changing the order of calls changes what follows.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/systems.h"

namespace engine::Random {
namespace {

struct Generator : std::mt19937_64 {};

}  // namespace

void Seed(std::uint64_t seed) { Use<Generator>().seed(seed); }

int Range(int min, int max) {
  return max > min ? std::uniform_int_distribution(min, max - 1)(Use<Generator>()) : min;
}

float Range(float min, float max) { return Lerp(min, max, Value()); }

float Value() {
  constexpr int kSteps = 1 << 24;
  // A float holds whole numbers up to 2^24 exactly, and the `+ 1` lets 1 itself come up.
  return static_cast<float>(Range(0, kSteps + 1)) / kSteps;
}

Vec3 InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    // Points outside the ball are drawn again, which keeps the density even.
    if (LengthSquared(point) <= 1) return point;
  }
}

}  // namespace engine::Random
