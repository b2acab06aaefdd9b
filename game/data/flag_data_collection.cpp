/*
 * Builds the table that turns a country name into a flag, with a plain white picture as the
 * fallback.
 */
#include "game/data/flag_data_collection.h"

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/render/texture.h"

namespace game {

Sprite FlagDataCollection::GetCountryFlag(const std::string& name) const {
  const auto found = FlagDictionary.find(name);
  return found != FlagDictionary.end() ? found->second : whiteFlag;
}

FlagDataCollection LoadFlags() {
  FlagDataCollection flags;
  flags.whiteFlag = Sprite::FromTexture(Texture::FromBitmap({4, 3, kWhite}));
  for (const auto& [country, code] : Assets::ReadJson("tables/flags.json").Members()) {
    // The build copies the listed flags there.
    const std::string path = fmt::format("{}/flags/{}.png", Assets::ProgramFolder(), code.As<std::string>());
    // Checked now, because a picture is read when it is first drawn and a gap would otherwise show
    // up in mid-game.
    if (!std::filesystem::exists(path)) code.Fail("there is no " + path);
    flags.FlagDictionary.emplace(country, Sprite::FromPng(path));
  }
  return flags;
}

}  // namespace game
