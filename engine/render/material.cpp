/*
 * Stores a material's properties in maps by name, one map for each type of value. A name may
 * therefore hold a float, a colour and a texture at once, and setting one again replaces it.
 */
#include "engine/render/material.h"

namespace engine {
namespace {

template <class Map, class T = typename Map::mapped_type>
T Read(const Map& properties, std::string_view name) {
  // The maps compare with `std::less<>`, so this looks up a `string_view` without building a
  // string.
  const auto found = properties.find(name);
  return found == properties.end() ? T{} : found->second;
}

}  // namespace

std::shared_ptr<Material> Material::Make(Shading shading, Color color) {
  auto material = std::make_shared<Material>();
  material->shading = shading;
  material->SetColor(kBaseColor, color);
  return material;
}

// Keeps the default lit shading. No base colour is stored, so `Colors()` starts out empty, unlike
// with the other `Make`.
std::shared_ptr<Material> Material::Make(Finish finish) {
  auto material = std::make_shared<Material>();
  material->finish = finish;
  return material;
}

float Material::GetFloat(std::string_view name) const { return Read(_floats, name); }

Color Material::GetColor(std::string_view name) const { return Read(_colors, name); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const { return Read(_textures, name); }

void Material::SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }

void Material::SetColor(std::string_view name, Color color) { _colors[std::string(name)] = color; }

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  _textures[std::string(name)] = std::move(texture);
}

}  // namespace engine
