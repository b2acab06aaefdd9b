#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/flat/texture_region.h"

namespace engine {

/// One character of the font. Lengths are fractions of the font size.
struct Glyph {
  char32_t code = 0;
  float advance = 0;
  /// From the pen, around the distance field. Empty for a space, or a character that no face has.
  Rect box;
  /// Without a texture until it is first drawn.
  mutable TextureRegion field;
};

/// The game's typeface: Quicksand Bold, and WenQuanYi Micro Hei for what that lacks. Each glyph is made once,
/// when it is first needed, as a distance field that serves every size and outline.
class Font {
 public:
  /// How far a field reaches beyond its glyph's edge, as a fraction of the font size.
  static constexpr float kSpread = 10.0f / 48;

  Font();
  ~Font();

  /// Lasts as long as the engine.
  const Glyph& GlyphOf(char32_t code);
  /// Needs a window.
  const TextureRegion& FieldOf(const Glyph& glyph);

 private:
  class Faces;

  std::unique_ptr<Faces> _faces;
  std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
