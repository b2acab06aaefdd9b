#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/enum.h"

namespace engine {

NAMED_ENUM(Ease, std::uint8_t, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
           OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo,
           OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
           InOutElastic, InBounce, OutBounce, InOutBounce);

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// How far a motion has come after the share `t` of its time: exactly 0 up to 0, and exactly 1 from 1 on.
/// Back and elastic eases overshoot in between.
float Eased(Ease ease, float t);

/// A smooth line through keyframes, level before the first and after the last.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    /// Value per unit of time, on arriving at the key and on leaving it.
    float inSlope = 0;
    float outSlope = 0;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);

  bool IsEmpty() const { return _keys.empty(); }
  /// 0 for an empty curve.
  float Evaluate(float time) const;

 private:
  std::vector<Key> _keys;
};

}  // namespace engine
