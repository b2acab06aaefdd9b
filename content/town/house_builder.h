#pragma once

#include "content/town/props.h"
#include "game/fwd.h"

namespace content {

/// Makes the object a house, after the plan in `assets/town/house.json`. Its origin is the middle of the
/// doorstep, and its +z points to the road.
House& BuildHouse(SceneObject& object, const Json& plan, const Props& props);

}  // namespace content
