#pragma once

#include "game/fwd.h"

/// The automatic player: it runs the real game, and acts on it only as a person can.
namespace autoplay {
using namespace game;
}  // namespace autoplay
