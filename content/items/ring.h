#pragma once

#include "content/prelude.h"
#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "game/world/pickups/progress_reward.h"

namespace content {

/// Gives `parent`, which stands on the ground, a child with a ring that fills, the mark of a video on its +z
/// side, and a counter beside the mark that is empty until it is set. The trigger is the parent's to add.
ProgressReward& AddRing(SceneObject& parent, float diameter, Color color);

}  // namespace content
