#pragma once

#include "content/town/town_spots.h"
#include "engine/scene/scene_object.h"

namespace content {

/// Builds the town of `assets/map.json` under `root`, which stands at the origin: ground, road, houses and
/// scenery, the navigation mesh, and the managers of the houses, the road, the map and its points.
TownSpots BuildTown(SceneObject& root);

/// The box that no character's feet ever leave.
Bounds PlayableBounds();

}  // namespace content
