#pragma once

#include <vector>

#include "content/prelude.h"
#include "engine/scene/transform.h"

namespace content {

/// The places that the town keeps free for what others put there. Each is on the ground, facing its visitors.
struct TownSpots {
  std::vector<Pose> chests;
  std::vector<Pose> outfits;
  std::vector<Pose> pets;
  std::vector<Pose> vehicles;
};

}  // namespace content
