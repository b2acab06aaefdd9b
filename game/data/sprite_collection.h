#pragma once

#include <map>

#include "engine/ui/sprite.h"
#include "game/data/mimblet_type.h"

namespace game {

/// The pictures that the screens choose by a value.
struct SpriteCollection {
  std::map<WeaponType, Sprite> weapons;
  /// The frame of an inventory cell.
  std::map<RarityType, Sprite> raritySlotInventory;
  std::map<PetType, Sprite> pets;
  std::map<VehicleType, Sprite> vehicles;
  std::map<CharacterType, Sprite> outfits;
  std::map<MimbletType, Sprite> mimblets;
  std::map<RewardType, Sprite> rewards;
  std::map<ButtonSettingType, Sprite> buttons;

  /// Authoring aid: gives every kind that has no picture an empty one.
  void AddMissingMimbletTypes();
};

}  // namespace game
