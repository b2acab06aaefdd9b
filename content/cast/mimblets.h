#pragma once

#include <string>

#include "content/prelude.h"
#include "engine/render/material.h"
#include "game/data/mimblet_type.h"
#include "game/fwd.h"

namespace game {
struct SpriteCollection;
}

namespace content {

/// The model that all four variants of a creature share: "creatures/mosspuff".
std::string ModelOf(MimbletType type);
Finish FinishOf(MimbletType type);

/// For every kind: the walking mimblet, and the model for the showcase and the book.
void AddMimbletTemplates(ObjectPool& pool);
void AddMimbletSprites(SpriteCollection& sprites);

}  // namespace content
