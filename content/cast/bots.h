#pragma once

#include "content/prelude.h"
#include "game/fwd.h"

namespace content {

/// One bot for every outfit, with its behaviour tree. Reads assets/tuning/bots.json.
void AddBotTemplates(ObjectPool& pool);

}  // namespace content
