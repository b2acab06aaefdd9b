/*
 * Swaps the base texture and colour of shared materials and puts the remembered ones back. The
 * base class caches the originals and checks the settings, then leaves the work to `ApplyConfig`
 * and `ApplyOriginals`. `MapTextureSwitcher` walks the tree and looks renderers up in the maps,
 * while `MapTextureSwitcherRemote` works from its lists. The cache has to be taken while the
 * original look is on, because it records whatever the materials show at that moment.
 */
#include "game/world/map/map_texture_switchers.h"

#include "engine/core/log.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace game {
namespace {

TextureSwitcher::MaterialMap ToMap(const std::vector<RendererMaterialPair>& pairs) {
  TextureSwitcher::MaterialMap map;
  for (const auto& [renderer, data] : pairs) {
    // Pairs without a renderer are dropped, and of two pairs for the same renderer the later one
    // wins.
    if (renderer) map[renderer.Get()] = data;
  }
  return map;
}

}  // namespace

std::vector<Ref<Drawable>> TextureSwitcher::Renderers() const {
  std::vector<Ref<Drawable>> renderers = Object().FindAllInChildren<Drawable>(Include::Inactive);
  // Callers use `SharedMaterial()` without a check, which relies on this filter.
  std::erase_if(renderers, [](const Ref<Drawable>& renderer) { return !renderer->SharedMaterial(); });
  return renderers;
}

void TextureSwitcher::Apply(const Drawable& renderer, const MaterialData& data) {
  renderer.SharedMaterial()->SetTexture(Material::kBaseMap, data.texture);
  renderer.SharedMaterial()->SetColor(Material::kBaseColor, data.color);
}

void TextureSwitcher::CacheOriginalMaterials() {
  // Starts afresh, so renderers that have left the tree do not linger in the map.
  originalMaterials.clear();
  for (const Ref<Drawable>& renderer : Renderers()) {
    const Material& material = *renderer->SharedMaterial();
    if (material.GetTexture())
      originalMaterials[renderer.Get()] = {material.GetTexture(), material.GetColor()};
  }
  Log::Info("Original textures and colors cached automatically on Validate.");
}

void TextureSwitcher::ChangeTextureDefault() {
  if (!configTexture || !configMaterial)
    return Log::Warning("Please assign Config Texture and Config Material!");
  ApplyConfig();
  Log::Info("Applied config texture and color to all materials in changeMaterials.");
}

void TextureSwitcher::RestoreOriginal() {
  ApplyOriginals();
  Log::Info("Restored original textures and colors.");
}

void MapTextureSwitcher::RestoreOriginal() {
  // Before a switch there is nothing to undo, and the cached values would overwrite the current
  // look.
  if (!isSwitched) return Log::Warning("Materials have not been switched yet.");
  TextureSwitcher::RestoreOriginal();
}

void MapTextureSwitcher::ApplyConfig() {
  for (const Ref<Drawable>& renderer : Renderers()) {
    const auto change = changeMaterials.find(renderer.Get());
    // An entry in `changeMaterials` supplies only its colour. The texture is `configTexture` in
    // either case.
    const Color color = change == changeMaterials.end() ? configMaterial->GetColor() : change->second.color;
    Apply(*renderer, {configTexture, color});
  }
  isSwitched = true;
}

void MapTextureSwitcher::ApplyOriginals() {
  for (const Ref<Drawable>& renderer : Renderers()) {
    if (originalMaterials.contains(renderer.Get())) Apply(*renderer, originalMaterials.at(renderer.Get()));
  }
  isSwitched = false;
}

void MapTextureSwitcherRemote::CacheOriginalMaterials() {
  TextureSwitcher::CacheOriginalMaterials();
  // `ApplyConfig` and `ApplyOriginals` read the list and not the map, so it has to follow each new
  // cache.
  SyncDictionaryToList();
}

void MapTextureSwitcherRemote::SyncDictionaryToList() {
  originalMaterialsList.clear();
  // Goes through the tree rather than the map, which is sorted by pointer. That keeps the list in
  // tree order, and the order matters because `changeMaterialsList` is matched by position.
  for (const Ref<Drawable>& renderer : Renderers()) {
    const auto original = originalMaterials.find(renderer.Get());
    if (original != originalMaterials.end()) originalMaterialsList.push_back({renderer, original->second});
  }
}

void MapTextureSwitcherRemote::SyncListToDictionary() {
  originalMaterials = ToMap(originalMaterialsList);
  changeMaterials = ToMap(changeMaterialsList);
}

void MapTextureSwitcherRemote::CopyOriginalToChangeMaterials() {
  // Gives every original a partner at the same position, ready to have its colour edited.
  changeMaterialsList = originalMaterialsList;
  std::erase_if(changeMaterialsList, [](const RendererMaterialPair& pair) { return !pair.renderer; });
  Log::Info("Copied Original Materials to ChangeMaterials list.");
}

void MapTextureSwitcherRemote::ApplyConfig() {
  for (std::size_t i = 0; i < originalMaterialsList.size(); ++i) {
    // The colour at position i goes to the renderer at position i of the originals; the renderer
    // in the change entry is not looked at. With three originals there must be at least three
    // changes, or `at` throws.
    Apply(*originalMaterialsList[i].renderer, {configTexture, changeMaterialsList.at(i).data.color});
  }
}

void MapTextureSwitcherRemote::ApplyOriginals() {
  for (const auto& [renderer, data] : originalMaterialsList) Apply(*renderer, data);
}

}  // namespace game
