#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/text_style.h"

namespace engine {

class FlatBatch;
struct FlatPlane;
struct Glyph;

/// A text laid out in a box. It keeps the result, and works only when something has changed.
class TextBlock {
 public:
  struct PlacedGlyph {
    const Glyph* glyph;
    /// On the baseline.
    Vec2 pen;
    std::optional<Color> tagColor;
  };

  /// A box without extent is a point that the text is aligned to.
  void Set(std::string_view text, const TextStyle& style, const Rect& box);

  std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }
  /// The font size after any shrinking.
  float FittedSize() const { return _fittedSize; }
  /// The space that the lines take.
  const Rect& Extent() const { return _extent; }

  /// Adds shadow, outline and glyphs. `pixelsPerUnit` keeps their edges one pixel soft.
  void Draw(FlatBatch& batch, const FlatPlane& plane, float pixelsPerUnit, Color color) const;

 private:
  void LayOut();

  std::string _text;
  TextStyle _style;
  Rect _box;
  std::vector<PlacedGlyph> _glyphs;
  Rect _extent;
  float _fittedSize = 0;
};

}  // namespace engine
