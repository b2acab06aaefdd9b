/*
 * Places bitmaps on shelves, which are rows stacked up a page, and returns the part of the texture
 * where each one landed. `Add` asks `ShelfFor` for a row, which prefers a snug old shelf, then a
 * new one, and then a new page.
 */
#include "engine/render/flat/atlas.h"

#include <GLES3/gl3.h>

#include "engine/render/texture.h"

namespace engine {
namespace {

/// Clear pixels between neighbours, which filtering would otherwise mix.
constexpr int kGutter = 2;
// Shelf heights are multiples of this, so that pictures of nearly equal height can share a row.
constexpr int kShelfStep = 16;

}  // namespace

TextureRegion Atlas::Add(const Bitmap& bitmap) {
  Shelf& shelf = ShelfFor(bitmap.width + kGutter, bitmap.height + kGutter);
  // Half the gutter goes on either side: a 30 by 20 bitmap takes up 32 by 22 and starts one pixel
  // in.
  const glm::ivec2 corner(shelf.usedWidth + kGutter / 2, shelf.y + kGutter / 2);
  shelf.usedWidth += bitmap.width + kGutter;

  shelf.page->Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, bitmap.pixels.data());
  const Vec2 page(kPageSize);
  return {shelf.page, {Vec2(corner) / page, (Vec2(corner) + Vec2(bitmap.width, bitmap.height)) / page}};
}

Atlas::Shelf* Atlas::FindShelf(int width, int height, int mostHeight) {
  Shelf* lowest = nullptr;
  for (Shelf& shelf : _shelves) {
    const bool fits =
        shelf.height >= height && shelf.height <= mostHeight && shelf.usedWidth + width <= kPageSize;
    if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
  }
  return lowest;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  // Rounds up: 22 becomes 37 / 16 * 16 = 32. A shelf of up to 48 then counts as a snug fit.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  if (Shelf* shelf = FindShelf(width, height, height * 3 / 2)) return *shelf;
  if (_pages.empty() || _usedHeight + height > kPageSize) {
    // A loose fit wastes less than a new page.
    if (Shelf* shelf = FindShelf(width, height, kPageSize)) return *shelf;
    _pages.push_back(Texture::Painted([] { return Bitmap(kPageSize, kPageSize); }));
    _usedHeight = 0;
  }
  // The height is claimed first, so the shelf's bottom is the new sum less its own height.
  _usedHeight += height;
  return _shelves.emplace_back(Shelf{_pages.back().get(), _usedHeight - height, height});
}

}  // namespace engine
