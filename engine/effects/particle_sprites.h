#pragma once

#include <cstdint>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

/// All but the coin are white or grey, for an emitter to colour.
NAMED_ENUM(ParticleSprite, std::uint8_t, Glow, Puff, Star, Spark, Coin, Ring, Snowflake, Streak);

/// Every sprite, side by side.
Bitmap PaintSpriteSheet();
/// Where a sprite is on the sheet, in texture coordinates.
Rect SpriteUv(ParticleSprite sprite);

}  // namespace engine
