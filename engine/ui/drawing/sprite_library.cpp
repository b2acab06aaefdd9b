/*
 * Turns the name of a drawing or the path of a PNG into a sprite whose atlas region suits its
 * shown size. A request finds its entry, picks a level of detail from that size, and makes and
 * packs pixels only when the level is new. A drawing is rasterized afresh for a new level, while a
 * PNG is reduced from its full size.
 */
#include "engine/ui/drawing/sprite_library.h"

#include <ranges>

#include "engine/assets/assets.h"
#include "engine/core/systems.h"
#include "engine/render/flat/atlas.h"

namespace engine {
namespace {

/// No sprite gets more pixels than this along a side, which bounds the time of its first draw.
constexpr float kLongestSide = 448;
/// Two levels make a doubling of the pixels per unit.
constexpr float kLevelsPerOctave = 2;
/// The part of the way to the next level that a level may be stretched.
constexpr float kStretchTolerance = 0.25f;
// A scale of zero has a level of minus infinity, which this bound turns into one that fits an int.
constexpr float kLowestLevel = -8;

float LevelOf(float pixelsPerUnit) { return std::log2(pixelsPerUnit) * kLevelsPerOctave; }
float PixelsPerUnitAt(int level) { return std::exp2(level / kLevelsPerOctave); }

int LevelFor(const SpriteImage& image, Vec2 shownSize) {
  const Vec2 stretch = shownSize / image.size;
  const float scale = image.IsSliced() ? image.BorderScale(shownSize) : std::max(stretch.x, stretch.y);
  const float wanted = std::ceil(LevelOf(scale * UiFrame::OfScreen().PixelsPerUnit()) - kStretchTolerance);
  const float longestSide = std::max(image.size.x, image.size.y) + 2 * image.bleed;
  return static_cast<int>(
      std::min(std::max(wanted, kLowestLevel), std::floor(LevelOf(kLongestSide / longestSide))));
}

/// The colour of all that lies inside the borders, if it is only one.
std::optional<Color> PlainCenter(const Bitmap& bitmap, const SpriteImage& image) {
  const Vec2 scale = Vec2(bitmap.width, bitmap.height) / (image.size + 2 * image.bleed);
  const Rect inner = image.border.Inside({Vec2(image.bleed), image.size + image.bleed});
  const glm::ivec2 first(inner.min * scale), end(glm::ceil(inner.max * scale));
  if (!image.IsSliced() || first.x >= end.x || first.y >= end.y) return std::nullopt;
  const Color32 sample = bitmap.At(first.x, first.y);
  for (int y = first.y; y < std::min(end.y, bitmap.height); ++y) {
    for (int x = first.x; x < std::min(end.x, bitmap.width); ++x) {
      if (bitmap.At(x, y) != sample) return std::nullopt;
    }
  }
  // The bitmap is premultiplied, so the colour is divided by its alpha; a clear centre would
  // divide by zero.
  const Color color = sample.ToColor();
  return color.a > 0 ? (color * (1 / color.a)).WithAlpha(color.a) : kClear;
}

/// Averages squares of `factor` pixels, and premultiplies.
Bitmap Reduced(const Bitmap& source, int factor) {
  // Pixels left over at the far edges are dropped: 10 by a factor of 4 make 2.
  Bitmap reduced(std::max(source.width / factor, 1), std::max(source.height / factor, 1));
  for (int y = 0; y < reduced.height; ++y) {
    for (int x = 0; x < reduced.width; ++x) {
      Color sum = kClear;
      for (int i = 0; i < factor * factor; ++i) {
        const Color color = source
                                .At(std::min(x * factor + i % factor, source.width - 1),
                                    std::min(y * factor + i / factor, source.height - 1))
                                .ToColor();
        // Weighting by alpha keeps the colour of clear pixels out of the average.
        sum = sum + color.WithAlpha(1) * color.a;
      }
      reduced.At(x, y) = sum * (1.0f / (factor * factor));
    }
  }
  return reduced;
}

}  // namespace

SpriteLibrary::SpriteLibrary() {
  for (const std::string& file : Assets::List("ui/sprites")) {
    for (const auto& [name, json] : Assets::ReadJson(file).Members()) {
      if (!_definitions.emplace(name, json).second) json.Fail("is also defined in another file");
    }
  }
}

std::vector<std::string> SpriteLibrary::Names() const {
  const auto names = _definitions | std::views::keys;
  return {names.begin(), names.end()};
}

VectorSprite SpriteLibrary::Drawing(const std::string& name) const {
  // Runs from the most basic definition to the sprite's own, the order that VectorSprite needs.
  std::vector<Json> chain{_definitions.at(name)};
  while (const auto like = chain.front().Find("like")) {
    const auto base = _definitions.find(like->As<std::string>());
    if (base == _definitions.end()) like->Fail("names no sprite");
    // A chain without a repeat is no longer than the map. Two sprites that are like each other
    // grow it to 3, which is more than 2, and fail.
    if (chain.size() > _definitions.size()) like->Fail("leads round in a circle");
    chain.insert(chain.begin(), base->second);
  }
  return VectorSprite(chain);
}

SpriteImage SpriteLibrary::Vector(const std::string& name, Vec2 shownSize) {
  auto& [image, levels] = _entries[name];
  if (levels.empty()) {
    const VectorSprite drawing = Drawing(name);
    image = {.size = drawing.size, .border = drawing.border, .bleed = drawing.bleed};
  }
  const int level = LevelFor(image, shownSize);
  if (!levels.contains(level)) {
    const Bitmap bitmap = Drawing(name).Rasterize(PixelsPerUnitAt(level));
    // Must come before the level is stored, because the empty map marks the first drawing. Later
    // levels keep this centre.
    if (levels.empty()) image.center = PlainCenter(bitmap, image);
    levels[level] = Use<Atlas>().Add(bitmap);
  }
  image.region = levels[level];
  return image;
}

SpriteImage SpriteLibrary::Png(const std::string& path, Vec2 shownSize) {
  const auto load = [&] { return Bitmap::LoadPng(path.starts_with('/') ? path : Assets::PathOf(path)); };
  auto& [image, levels] = _entries[path];
  std::optional<Bitmap> bitmap;
  if (levels.empty()) {
    bitmap = load();
    image.size = Vec2(bitmap->width, bitmap->height);
  }
  const int level = std::min(LevelFor(image, shownSize), 0);
  if (!levels.contains(level)) {
    if (!bitmap) bitmap = load();
    // Truncating keeps at least as many pixels as the level asks for: level -3 would merge 2.83
    // pixels and merges 2.
    levels[level] = Use<Atlas>().Add(Reduced(*bitmap, static_cast<int>(1 / PixelsPerUnitAt(level))));
  }
  image.region = levels[level];
  return image;
}

}  // namespace engine
