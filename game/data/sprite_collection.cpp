/*
 * Fills the gaps in the mimblet picture table and logs how many were filled.
 */
#include "game/data/sprite_collection.h"

#include "engine/core/log.h"
#include "game/data/tables/enum_map.h"

namespace game {

void SpriteCollection::AddMissingMimbletTypes() {
  Log::Info("Đã thêm {} MimbletType còn thiếu vào Dictionary.", AddMissingKeys(mimblets, Sprite()));
}

}  // namespace game
