#include "content/cast/outfit_look.h"

#include <array>

#include "engine/assets/assets.h"

namespace content {
namespace {

/// The palette colours that a head is painted with. All others belong to the body.
constexpr std::array<std::string_view, 3> kFaceColors{"skin", "iris", "hair"};

}  // namespace

OutfitLook::OutfitLook(CharacterType outfit) {
  const Json row = Assets::ReadJson("tables/outfit_models.json")[NameOf(outfit)];
  const auto model = [&](std::string_view key) { return "characters/" + row.Get<std::string>(key); };
  body = {model("body"), {bodyMaterial}};
  head = {model("head"), {faceMaterial}};
  clothes = {model("clothes"), {}};
  // The girl's body has her face in its first slot, and her top and her legs in the next two.
  if (Model::Load(body.model).SlotCount() > 1) body.materials = {faceMaterial, bodyMaterial, bodyMaterial};

  const Json palette = Assets::ReadJson(fmt::format("models/{}.json", clothes.model))["palette"];
  for (const auto& [name, color] : palette.Members()) {
    const bool isOnFace = std::ranges::count(kFaceColors, name) > 0;
    (isOnFace ? faceMaterial : bodyMaterial)->SetColor(name, color.As<Color>());
  }
}

}  // namespace content
