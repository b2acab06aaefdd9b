#pragma once

#include "content/prelude.h"
#include "content/town/town_spots.h"
#include "game/data/object_pool.h"
#include "game/data/sprite_collection.h"

namespace content {

/// The smoke, the vehicles, the pets, the traps, and the traps and boosters that lie on the map.
void AddItemTemplates(ObjectPool& pool);

/// The icons of weapons, pets and vehicles.
void AddItemSprites(SpriteCollection& sprites);

/// Builds under `root`, each on an object of its own: `SkinManager`, `PetManager` and `VehicleManager` with
/// their pickups, `MiniEventManager` with its chests, `TrapManager`, and `BoosterManager`, which still lacks
/// its coin shower.
void BuildPickups(SceneObject& root, const TownSpots& spots);

}  // namespace content
