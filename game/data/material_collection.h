#pragma once

#include <map>
#include <memory>

#include "game/data/enums.h"

namespace engine {
class Material;
}

namespace game {

/// What each outfit puts on the body and the face of the player's model.
struct MaterialCollection {
  std::map<CharacterType, std::shared_ptr<Material>> charBodyMaterialDict;
  std::map<CharacterType, std::shared_ptr<Material>> charFaceMaterialDict;
};

}  // namespace game
