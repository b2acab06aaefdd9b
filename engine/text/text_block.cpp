#include "engine/text/text_block.h"

#include <functional>

#include "engine/core/systems.h"
#include "engine/render/flat/flat_batch.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace engine {
namespace {

// Lengths are fractions of the font size.
constexpr float kLineHeight = 1.2f;
/// From the top of a line down to its baseline, chosen so that capitals sit in the middle.
constexpr float kBaseline = 0.95f;
/// What a box may cut off the lines' height without touching a glyph.
constexpr float kLeading = 0.2f;
/// Every stroke is thickened by this on each side, and the letters are spaced out to match.
constexpr float kWeight = 0.017f;
constexpr float kTracking = 0.02f;
constexpr float kThickestOutline = 0.16f;

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestScale = 0.3f;
/// Below this brightness, which is just under that of pure red, a glyph counts as dark.
constexpr float kDark = 0.29f;
constexpr Color kLightOutline = Color::Hex(0xF6F0FF);
constexpr char32_t kFirstIdeograph = 0x2E80;

struct Line {
  std::span<const Letter> letters;
  float width;
};

float AdvanceOf(const Letter& letter) {
  const float advance = Use<Font>().GlyphOf(letter.code).advance;
  return advance > 0 ? advance + kTracking : 0;
}

bool MayBreakBefore(std::span<const Letter> letters, std::size_t index) {
  constexpr std::u32string_view kNeverFirst = U"，。！？、：；）";
  const char32_t code = letters[index].code, before = letters[index - 1].code;
  return kNeverFirst.find(code) == kNeverFirst.npos &&
         (before == ' ' || std::max(code, before) >= kFirstIdeograph);
}

/// How many letters go on the first line. A word that is too long by itself stays whole.
std::size_t LineLength(std::span<const Letter> letters, float room) {
  std::size_t lastBreak = 0;
  float width = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].code == '\n') return i + 1;
    width += AdvanceOf(letters[i]);
    if (letters[i].code == ' ') continue;
    if (i > 0 && MayBreakBefore(letters, i)) lastBreak = i;
    if (width > room && lastBreak > 0) return lastBreak;
  }
  return letters.size();
}

std::vector<Line> BreakLines(std::span<const Letter> letters, float room) {
  std::vector<Line> lines;
  while (!letters.empty()) {
    Line line{letters.first(LineLength(letters, room)), 0};
    letters = letters.subspan(line.letters.size());
    while (!line.letters.empty() && line.letters.back().code <= ' ')
      line.letters = line.letters.first(line.letters.size() - 1);
    for (const Letter& letter : line.letters) line.width += AdvanceOf(letter);
    lines.push_back(line);
  }
  return lines;
}

Vec2 SizeOf(std::span<const Line> lines) {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return {width, lines.size() * kLineHeight};
}

/// The largest font size at which the lines stay in the room.
float LargestSize(std::span<const Line> lines, Vec2 room) {
  const Vec2 sizes = room / glm::max(SizeOf(lines) - Vec2(0, kLeading), 0.001f);
  return std::min(sizes.x, sizes.y);
}

bool IsDark(Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b < kDark; }

/// Cuts a distance field at `reach` outside the glyph's edge, softly over one pixel.
Ramp RampAt(float reach, float pixelsPerEm) {
  const float edge = 0.5f - 0.5f * reach / Font::kSpread;
  // However small the text, the ramp must be down to nothing where the field ends.
  const float scale = std::max(2 * Font::kSpread * pixelsPerEm, 0.5f / edge);
  return {scale, 0.5f - edge * scale};
}

}  // namespace

void TextBlock::Set(std::string_view text, const TextStyle& style, const Rect& box) {
  if (text == _text && style == _style && box == _box) return;
  _text = text;
  _style = style;
  _box = box;
  LayOut();
}

void TextBlock::LayOut() {
  const std::vector<Letter> letters = ParseMarkup(_text);
  const Vec2 room = _box.Size();
  const bool hasRoom = room.x > 0 && room.y > 0;
  const auto breakAt = [&](float size) {
    return BreakLines(letters, _style.wraps && hasRoom ? room.x / size : std::numeric_limits<float>::max());
  };

  float size = _style.size;
  std::vector<Line> lines = breakAt(size);
  if (_style.shrinks && hasRoom) {
    while (_style.wraps && size > LargestSize(lines, room) && size > _style.size * kSmallestScale) {
      size *= kShrinkStep;
      lines = breakAt(size);
    }
    size = std::min(size, LargestSize(lines, room));
  }

  const Vec2 alignment = FractionOf(_style.align);
  const Vec2 extent = SizeOf(lines) * size;
  _fittedSize = size;
  _extent.min = _box.min + (room - extent) * alignment;
  _extent.max = _extent.min + extent;
  _glyphs.clear();
  Vec2 pen(0, _extent.max.y - kBaseline * size);
  for (const Line& line : lines) {
    pen.x = _extent.min.x + (extent.x - line.width * size) * alignment.x;
    for (const Letter& letter : line.letters) {
      const Glyph& glyph = Use<Font>().GlyphOf(letter.code);
      if (glyph.box.Size().x > 0) _glyphs.push_back({&glyph, pen, letter.color});
      pen.x += AdvanceOf(letter) * size;
    }
    pen.y -= kLineHeight * size;
  }
}

void TextBlock::Draw(FlatBatch& batch, const FlatPlane& plane, float pixelsPerUnit, Color color) const {
  const float pixelsPerEm = pixelsPerUnit * _fittedSize;
  if (!(pixelsPerEm > 0)) return;
  // A whole layer goes down before the next, so that no outline covers the glyph before it.
  const auto drawLayer = [&](float reach, float drop, const auto& colorOf) {
    const Ramp ramp = RampAt(reach, pixelsPerEm);
    const float unused = std::max(Font::kSpread - reach - 1 / pixelsPerEm, 0.0f);
    for (const auto& [glyph, pen, tagColor] : _glyphs) {
      const auto& [texture, uv] = Use<Font>().FieldOf(*glyph);
      const Vec2 uvInset = unused * uv.Size() / glyph->box.Size();
      const Vec2 origin = pen - Vec2(0, drop * _fittedSize);
      const Rect rect{origin + (glyph->box.min + unused) * _fittedSize,
                      origin + (glyph->box.max - unused) * _fittedSize};
      const Color face = tagColor ? tagColor->WithAlpha(tagColor->a * color.a) : color;
      batch.AddRect(plane, rect, {texture, {uv.min + uvInset, uv.max - uvInset}}, colorOf(face), ramp);
    }
  };
  const auto edgeOf = [&](Color face) {
    const Color edge = IsDark(face) && IsDark(_style.outlineColor) ? kLightOutline : _style.outlineColor;
    // Fading faster than the face keeps it from showing through.
    return edge.WithAlpha(edge.a * face.a * face.a);
  };

  const float outline = kWeight + std::clamp(_style.outline, 0.0f, kThickestOutline);
  if (_style.shadow != 0) drawLayer(outline, _style.shadow, edgeOf);
  if (_style.outline > 0) drawLayer(outline, 0, edgeOf);
  drawLayer(kWeight, 0, std::identity());
}

}  // namespace engine
