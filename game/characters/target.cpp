/*
 * Supplies the fallback for targets that do not override TakeDamage, which logs a warning and
 * changes nothing.
 */
#include "game/characters/target.h"

#include "engine/core/log.h"

namespace game {

void ITarget::TakeDamage(SceneObject* /*attacker*/) { Log::Warning("TakeDamage not implemented in ITarget"); }

}  // namespace game
