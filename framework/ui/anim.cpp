/*
 * Works out, over the enabled parts of an animation, whether there are any, when the first begins
 * and when the last ends.
 */
#include "framework/ui/anim.h"

#include <array>
#include <optional>

namespace framework {
namespace {

// The pointers lead into `anim`, which must outlive them.
std::array<const AnimPart*, 4> PartsOf(const Anim& anim) {
  return {&anim.move, &anim.rotate, &anim.scale, &anim.fade};
}

}  // namespace

bool Anim::Enabled() const { return std::ranges::any_of(PartsOf(*this), &AnimPart::enabled); }

float Anim::TotalDuration() const {
  float end = 0;
  for (const AnimPart* part : PartsOf(*this)) {
    // A delay of 0.2 and a duration of 0.3 end at 0.5.
    if (part->enabled) end = std::max(end, part->startDelay + part->duration);
  }
  return end;
}

float Anim::StartDelay() const {
  std::optional<float> first;
  for (const AnimPart* part : PartsOf(*this)) {
    if (part->enabled && (!first || part->startDelay < *first)) first = part->startDelay;
  }
  return first.value_or(0);
}

}  // namespace framework
