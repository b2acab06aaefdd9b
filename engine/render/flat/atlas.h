#pragma once

#include <memory>
#include <vector>

#include "engine/render/flat/texture_region.h"

namespace engine {

struct Bitmap;

/// Packs glyphs and sprites into shared textures, so that a screen takes few draw calls. Nothing ever leaves
/// it.
class Atlas {
 public:
  static constexpr int kPageSize = 1024;

  /// Needs a window, and a bitmap that is smaller than a page.
  TextureRegion Add(const Bitmap& bitmap);

 private:
  /// A row of pictures of about one height.
  struct Shelf {
    const Texture* page;
    int y;
    int height;
    int usedWidth = 0;
  };

  /// The lowest shelf with room that is no higher than `mostHeight`, or null.
  Shelf* FindShelf(int width, int height, int mostHeight);
  Shelf& ShelfFor(int width, int height);

  std::vector<std::shared_ptr<Texture>> _pages;
  std::vector<Shelf> _shelves;
  /// Of the last page.
  int _usedHeight = 0;
};

}  // namespace engine
