/*
 * Paints the sprites into one row of square cells and tells where each cell lies. PaintSpriteSheet
 * picks a painter by column and hands it each pixel's centre as a point in -1..1. The painters
 * mostly measure how deep the point is inside a shape and let Coverage turn that into a soft edge
 * about one and a half pixels wide.
 */
#include "engine/effects/particle_sprites.h"

namespace engine {
namespace {

constexpr int kCell = 96;
constexpr int kSpriteCount = enumCount<ParticleSprite>;

// A sprite is a function from a point, in -1..1 on both axes, to a colour.

/// The opacity of a crisp shape, from how far inside it a point is.
float Coverage(float depthInside) { return Clamp01(depthInside * kCell / 3); }

Color Grey(float shade, float alpha) { return {shade, shade, shade, alpha}; }

/// Mirrors a point into the first half of one of `count` equal wedges, whose middle runs along y.
Vec2 Fold(Vec2 p, int count) {
  const float wedge = glm::radians(360.0f / count);
  // The angle is measured from y. With five wedges of 72 degrees, a point at 100 degrees comes out
  // at 28, and one at -28 also at 28, so a shape drawn once appears in every wedge and mirrored
  // within it.
  const float angle = std::abs(std::remainder(std::atan2(p.x, p.y), wedge));
  return Vec2(std::sin(angle), std::cos(angle)) * Length(p);
}

float DistanceToSegment(Vec2 p, Vec2 from, Vec2 to) {
  // The quotient is the share of the way from `from` to `to` at which p is level with the segment.
  // The two ends must differ, or it divides by zero.
  return Distance(p, Lerp(from, to, glm::dot(p - from, to - from) / LengthSquared(to - from)));
}

float DepthInStar(Vec2 p) {
  const Vec2 folded = Fold(p, 5);
  // One straight edge, folded, makes all ten sides of the star. Its normal is nearly of unit
  // length, so the product is a true distance; the notches come out about 0.53 from the middle.
  // The second term cuts the tips off round at 0.95.
  return std::min(glm::dot(Vec2(0, 1.02f) - folded, Vec2(0.88f, 0.47f)), (0.95f - Length(p)) * 0.8f);
}

Color Glow(Vec2 p) { return Grey(1, std::pow(Clamp01(1 - Length(p) / 0.96f), 1.6f)); }

Color Puff(Vec2 p) {
  // Six circles of radius 0.44 around the middle; the disc of radius 0.5 below fills the gap
  // between them.
  const float depthInside = 0.44f - Distance(Fold(p, 6), Vec2(0, 0.5f));
  const float light = Clamp01((0.92f - Distance(p, Vec2(-0.14f, 0.2f))) * 5);
  return Grey(Lerp(0.82f, 1.0f, light), Coverage(std::max(depthInside, 0.5f - Length(p))));
}

Color Star(Vec2 p) {
  const float depthInside = DepthInStar(p);
  return Grey(Lerp(0.66f, 1.0f, Coverage(depthInside - 0.08f)), Coverage(depthInside));
}

Color Spark(Vec2 p) {
  // The points reach 0.98 squared, about 0.96, along the axes, but on the diagonals each
  // coordinate ends at only 0.24.
  const float depthInside = 0.98f - std::sqrt(std::abs(p.x)) - std::sqrt(std::abs(p.y));
  return Grey(1, std::max(Clamp01(depthInside * 12), Glow(p * 1.3f).a * 0.8f));
}

Color Coin(Vec2 p) {
  const float radius = Length(p);
  // Painted from the rim inward, each layer covering the last, so the order matters.
  Color color = Color::Hex(0xB96A08);
  color = Lerp(color, Color::Hex(0xFFE066), Coverage(0.85f - radius));
  color = Lerp(color, Color::Hex(0xFFB719), Coverage(0.66f - radius));
  color = Lerp(color, Color::Hex(0xFFF3AE), Coverage(DepthInStar(p * 1.8f)));
  return color.WithAlpha(Coverage(0.95f - radius));
}

Color Ring(Vec2 p) { return Grey(1, Coverage(0.96f - Length(p)) * glm::smoothstep(0.62f, 0.9f, Length(p))); }

Color Snowflake(Vec2 p) {
  const Vec2 folded = Fold(p, 6);
  const float arm = DistanceToSegment(folded, Vec2(0), {0, 0.85f});
  const float twig = DistanceToSegment(folded, {0, 0.48f}, {0.22f, 0.68f});
  return Grey(1, Coverage(0.085f - std::min(arm, twig)));
}

Color Streak(Vec2 p) { return Grey(1, Coverage((0.9f - p.y * p.y) * 0.22f - std::abs(p.x))); }

// In the order of `ParticleSprite`, because SpriteUv finds a sprite's cell by its index in that
// enum.
constexpr std::array<Color (*)(Vec2), kSpriteCount> kPainters{Glow, Puff, Star,      Spark,
                                                              Coin, Ring, Snowflake, Streak};

}  // namespace

Bitmap PaintSpriteSheet() {
  Bitmap sheet(kCell * kSpriteCount, kCell);
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      // Column 0 of a cell maps to about -0.99 and column 95 to 0.99. The widest shapes end near
      // 0.96, which leaves about two clear pixels before the neighbouring cell.
      sheet.At(x, y) = kPainters[x / kCell]((Vec2(x % kCell, y) + 0.5f) * (2.0f / kCell) - 1.0f);
    }
  }
  return sheet;
}

Rect SpriteUv(ParticleSprite sprite) {
  const float index = IndexOf(sprite);
  return {{index / kSpriteCount, 0}, {(index + 1) / kSpriteCount, 1}};
}

}  // namespace engine
