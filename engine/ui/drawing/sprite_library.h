#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/drawing/vector_sprite.h"
#include "engine/ui/sprite.h"

namespace engine {

/// The vector sprites of `assets/ui/sprites/`, and the pixels of every sprite that has been drawn. A sprite
/// is kept at each of a few levels of detail near the sizes it has been shown at, so that it is neither
/// blurred nor jagged.
class SpriteLibrary {
 public:
  SpriteLibrary();

  bool Has(const std::string& name) const { return _definitions.contains(name); }
  std::vector<std::string> Names() const;
  /// Reads a drawing, and throws `DataError` at a mistake in it.
  VectorSprite Drawing(const std::string& name) const;

  /// These need a window.
  SpriteImage Vector(const std::string& name, Vec2 shownSize);
  SpriteImage Png(const std::string& path, Vec2 shownSize);

 private:
  struct Entry {
    /// All but the region.
    SpriteImage image;
    /// Level 0 has one pixel per unit.
    std::map<int, TextureRegion> levels;
  };

  std::map<std::string, Json> _definitions;
  std::map<std::string, Entry> _entries;
};

}  // namespace engine
