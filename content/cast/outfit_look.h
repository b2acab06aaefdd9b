#pragma once

#include <memory>

#include "content/prelude.h"
#include "engine/models/still.h"
#include "game/data/enums.h"

namespace content {

/// How a character looks in one outfit: three models on the shared skeleton, and the materials that carry the
/// palette of the clothes over to the body and the head.
struct OutfitLook {
  std::shared_ptr<Material> bodyMaterial = Material::Make();
  std::shared_ptr<Material> faceMaterial = Material::Make();
  DressedModel body;
  DressedModel head;
  DressedModel clothes;

  /// Throws `DataError` when assets/tables/outfit_models.json or the clothes are wrong.
  explicit OutfitLook(CharacterType outfit);
};

}  // namespace content
