#pragma once

#include "game/data/prelude.h"

/// Content names what the floors below it offer without their namespaces.
namespace content {
using namespace game;
}  // namespace content
