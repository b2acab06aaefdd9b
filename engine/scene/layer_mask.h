/*
 * Keeps one bit for each layer, so layer 3 is the value 8 and inverting the bits gives all the
 * other layers. Layers must lie in 0 to 31, as larger shifts are undefined.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

/// A set of the 32 layers that objects can be on.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr LayerMask(std::initializer_list<int> layers) {
    for (const int layer : layers) _bits |= 1u << layer;
  }
  static constexpr LayerMask All() { return LayerMask().Inverted(); }

  constexpr bool Contains(int layer) const { return _bits >> layer & 1; }
  constexpr std::uint32_t Bits() const { return _bits; }
  constexpr LayerMask Inverted() const {
    LayerMask others;
    others._bits = ~_bits;
    return others;
  }

 private:
  std::uint32_t _bits = 0;
};

}  // namespace engine
