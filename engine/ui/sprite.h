#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/render/flat/texture_region.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// A sprite's pixels, ready to draw. Colours are premultiplied by alpha.
struct SpriteImage {
  TextureRegion region;
  /// In canvas units, without the bleed.
  Vec2 size{1};
  /// The edges that keep their size when the rest stretches.
  Padding border;
  /// How far the picture reaches outside its rectangle on every side, for a shadow or a glow.
  float bleed = 0;
  /// Set when all inside the border is one colour, which is cheaper to draw as such.
  std::optional<Color> center;

  bool IsSliced() const { return border.Size() != Vec2(0); }
  /// How much the borders shrink so that they fit into a size; 1 when they do as they are.
  float BorderScale(Vec2 shownSize) const;
};

/// A picture for an `Image`: a cheap value that exists without a window and gets its pixels when first drawn.
class Sprite {
 public:
  /// Asked at every draw, before the canvas touches any drawing state. A null texture draws nothing.
  using Provider = std::function<TextureRegion()>;

  Sprite() = default;
  /// A vector sprite from `assets/ui/sprites/`. Throws `DataError` when there is none of that name.
  static Sprite Named(std::string name);
  /// A PNG file, named from the assets folder down or by an absolute path.
  static Sprite FromPng(std::string path);
  /// A whole texture, such as a camera's target.
  static Sprite FromTexture(std::shared_ptr<const Texture> texture);
  static Sprite FromProvider(std::string name, Provider provider);

  explicit operator bool() const { return _source != nullptr; }
  /// The name or path that it was made with; empty for an empty sprite.
  const std::string& Name() const;
  /// Sprites of one name are equal; those without a name only to their copies.
  bool operator==(const Sprite& other) const;

  /// The pixels for showing it at a size in canvas units. Needs a window.
  SpriteImage Resolve(Vec2 shownSize) const;

 private:
  struct Source {
    std::string name;
    std::function<SpriteImage(const std::string& name, Vec2 shownSize)> resolve;
  };

  explicit Sprite(Source source) : _source(std::make_shared<const Source>(std::move(source))) {}

  std::shared_ptr<const Source> _source;
};

}  // namespace engine
