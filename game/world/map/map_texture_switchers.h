#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/fwd.h"

namespace game {

/// The texture and colour of a material.
struct MaterialData {
  std::shared_ptr<Texture> texture;
  Color color;
};

struct RendererMaterialPair {
  Ref<Drawable> renderer;
  MaterialData data;
};

/// Puts one texture on the shared materials in its object's tree, and remembers how to take it off again.
class TextureSwitcher : public Component {
 public:
  /// A renderer's lifetime is not its map's concern: an entry is only used for one that is found in the tree.
  using MaterialMap = std::map<const Drawable*, MaterialData>;

  std::shared_ptr<Material> configMaterial;
  std::shared_ptr<Texture> configTexture;
  MaterialMap originalMaterials;
  MaterialMap changeMaterials;

  /// Remembers every textured material as it is now.
  virtual void CacheOriginalMaterials();
  virtual void ChangeTextureDefault();
  virtual void RestoreOriginal();

 protected:
  void OnValidate() override { CacheOriginalMaterials(); }
  /// The renderers in the tree that have a material.
  std::vector<Ref<Drawable>> Renderers() const;
  static void Apply(const Drawable& renderer, const MaterialData& data);

 private:
  virtual void ApplyConfig() = 0;
  virtual void ApplyOriginals() = 0;
};

/// Previews the other texture on a whole tree.
class MapTextureSwitcher : public TextureSwitcher {
 public:
  void RestoreOriginal() override;

 private:
  void ApplyConfig() override;
  void ApplyOriginals() override;

  bool isSwitched = false;
};

/// The switcher that the `MapManager` works. It goes by its two lists, which pair up by position.
class MapTextureSwitcherRemote : public TextureSwitcher {
 public:
  std::vector<RendererMaterialPair> originalMaterialsList;
  std::vector<RendererMaterialPair> changeMaterialsList;

  void CacheOriginalMaterials() override;
  void SyncDictionaryToList();
  void SyncListToDictionary();
  void CopyOriginalToChangeMaterials();

 private:
  void ApplyConfig() override;
  void ApplyOriginals() override;
};

}  // namespace game
