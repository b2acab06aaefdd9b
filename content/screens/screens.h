#pragma once

#include "content/prelude.h"
#include "engine/scene/scene_object.h"
#include "game/data/sprite_collection.h"

namespace content {

/// Makes `root` the game scene's canvas, with its `UIMainManager`, its `ParticleImageController` and every
/// panel. Sorting orders: the HUD 10-19, the big panels 30-59, the ad break 60, pop-ups 70-99, and from 100
/// on what takes no input: toasts, the warning and the flying coins.
void BuildScreens(SceneObject& root);

/// Fills `raritySlotInventory`, `rewards` and `buttons`.
void AddScreenSprites(SpriteCollection& sprites);

}  // namespace content
