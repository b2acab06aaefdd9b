#pragma once

#include "content/prelude.h"
#include "engine/ui/sprite.h"
#include "game/data/enums.h"

namespace engine {
class Animator;
}

namespace game {
class PlayerSkin;
struct MaterialCollection;
struct SpriteCollection;
}  // namespace game

namespace content {

/// Adds a child with everything that the player of that sex can wear and hold, and its weapon hitbox.
PlayerSkin& AddPlayerRig(SceneObject& player, SexType sex);
/// Adds a child that wears one outfit and holds the bat, with its weapon hitbox.
void AddBotRig(SceneObject& bot, CharacterType outfit);
/// Adds the child that stands in for the player in the iOS mode. It starts hidden.
Animator& AddIosCharacter(SceneObject& player);
/// Adds an idling figure that shows an outfit off.
void AddOutfitStatue(SceneObject& parent, CharacterType outfit);

/// Fills in the materials and the icon of every outfit.
void AddOutfitLooks(MaterialCollection& materials, SpriteCollection& sprites);
/// Head and shoulders.
Sprite AvatarOf(SexType sex);
Sprite IosAvatar();
/// The whole figure, large enough to fill a card.
Sprite PortraitOf(SexType sex);

}  // namespace content
