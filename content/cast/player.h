#pragma once

#include "content/prelude.h"
#include "game/fwd.h"

namespace content {

/// Adds the player's character, facing as `heading` says, and the camera rig behind it. The boosters must
/// have been built, since the coins of double gold shower on the player.
void BuildPlayer(SceneObject& root, float heading);

/// The circling stars and the place for a carried mimblet, which the player and the bots have alike.
SceneObject& AddStunStars(SceneObject& character);
SceneObject& AddCarryPoint(SceneObject& character);

}  // namespace content
