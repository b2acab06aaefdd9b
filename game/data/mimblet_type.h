#pragma once

#include <cstdint>
#include <optional>

#include "game/data/enums.h"

namespace game {

#define FOUR_VARIANTS(creature) creature, creature##_Golden, creature##_Diamond, creature##_Rainbow

// clang-format off
/// A kind of mimblet: one creature in one variant. The numbers are stored, so new creatures go at the end.
NAMED_ENUM(MimbletType, std::uint8_t, None,
  FOUR_VARIANTS(Mosspuff), FOUR_VARIANTS(Toastle), FOUR_VARIANTS(Plipkin),
  FOUR_VARIANTS(Sockhop), FOUR_VARIANTS(Radishoo), FOUR_VARIANTS(Snailope),
  FOUR_VARIANTS(Acornet), FOUR_VARIANTS(Buttonbug), FOUR_VARIANTS(Giftopus),
  FOUR_VARIANTS(Teapotamus), FOUR_VARIANTS(Cactuddle), FOUR_VARIANTS(Brollybat),
  FOUR_VARIANTS(Pencilisk), FOUR_VARIANTS(Melonodon), FOUR_VARIANTS(Yarnram),
  FOUR_VARIANTS(Wattfin), FOUR_VARIANTS(Capnap), FOUR_VARIANTS(Scoopwin),
  FOUR_VARIANTS(Wickwing), FOUR_VARIANTS(Tickhoot), FOUR_VARIANTS(Fortsnip),
  FOUR_VARIANTS(Wheezel), FOUR_VARIANTS(Rocketoad), FOUR_VARIANTS(Purrfait),
  FOUR_VARIANTS(Magnetaur), FOUR_VARIANTS(Cairnaby), FOUR_VARIANTS(Fumaroll),
  FOUR_VARIANTS(Stormoose), FOUR_VARIANTS(Foldwing), FOUR_VARIANTS(Giraflare),
  FOUR_VARIANTS(Jellabra), FOUR_VARIANTS(Pinegolin), FOUR_VARIANTS(Blimpback),
  FOUR_VARIANTS(Blossomane), FOUR_VARIANTS(Fanfarella), FOUR_VARIANTS(Igloophant),
  FOUR_VARIANTS(Carousaur), FOUR_VARIANTS(Choodrake), FOUR_VARIANTS(Dawnadoodle),
  FOUR_VARIANTS(Lunaray), FOUR_VARIANTS(Coralord), FOUR_VARIANTS(Aeonyx),
  FOUR_VARIANTS(Quackstar), FOUR_VARIANTS(Knocturne), FOUR_VARIANTS(Pixelotl),
  FOUR_VARIANTS(Nanamimble));
// clang-format on

#undef FOUR_VARIANTS

inline constexpr int kVariantsPerCreature = 4;

/// The mimblet that a player gets for rating the game.
inline constexpr MimbletType kRatingGift = MimbletType::Giftopus;

constexpr VariantType VariantOf(MimbletType type) {
  if (type == MimbletType::None) return VariantType::Normal;
  return static_cast<VariantType>((IndexOf(type) - 1) % kVariantsPerCreature);
}

/// The same creature in its `Normal` variant.
constexpr MimbletType PlainOf(MimbletType type) {
  return static_cast<MimbletType>(IndexOf(type) - IndexOf(VariantOf(type)));
}

/// The kind that a stored number stands for. `None` and numbers that name no kind give nothing.
constexpr std::optional<MimbletType> MimbletFromNumber(int number) {
  return number == 0 ? std::nullopt : EnumFromNumber<MimbletType>(number);
}

}  // namespace game
