/*
 * Turns boxes, triangles, sprites and text in a graphic's own units into shapes for a FlatBatch,
 * on the plane of the frame and with the painter's alpha applied. DrawSprite settles the picture
 * and its rectangle, then hands over to DrawFan for a partial radial fill or to DrawSlices for the
 * rest. Both cut the texture coordinates along with the shape, so a partial fill shows part of the
 * picture instead of squeezing it.
 */
#include "engine/ui/painter.h"

#include "engine/render/flat/flat_batch.h"
#include "engine/text/text_block.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

FlatPlane PlaneOf(const UiFrame& frame) {
  return {Vec3(frame.origin, 0), Vec3(frame.xAxis, 0), Vec3(frame.yAxis, 0)};
}

// Takes the tighter of the two scales: a square of 50 in a rectangle of 200 by 100 has room (4,
// 2), so it becomes 100 by 100 around the same centre.
Rect Fitted(const Rect& rect, Vec2 size) {
  const Vec2 room = rect.Size() / size;
  const Vec2 reach = size * std::min(room.x, room.y) * 0.5f;
  return {rect.Center() - reach, rect.Center() + reach};
}

/// The point of `to` that lies where `point` does in `from`.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
  return to.min + (point - from.min) / from.Size() * to.Size();
}

/// The four lines along each axis that cut a rectangle with its bleed into nine.
std::array<Vec2, 4> SliceLines(const Rect& rect, const SpriteImage& image, Vec2 scale) {
  const Padding& border = image.border;
  return {rect.min - image.bleed * scale, rect.min + Vec2(border.left, border.bottom) * scale,
          rect.max - Vec2(border.right, border.top) * scale, rect.max + image.bleed * scale};
}

// The bleed stretches with the picture: 5 units on an image 100 wide become 10 on each side when
// it is drawn 200 wide.
Rect Grown(const Rect& rect, const SpriteImage& image) {
  const Vec2 bleed = image.bleed * rect.Size() / image.size;
  return {rect.min - bleed, rect.max + bleed};
}

}  // namespace

void Painter::Fill(const Rect& rect, Color color) { _batch.AddRect(PlaneOf(_frame), rect, {}, Faded(color)); }

void Painter::FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  _batch.AddQuad(PlaneOf(_frame), {a, b, c, c}, nullptr, {}, Faded(color));
}

void Painter::DrawSprite(const Sprite& sprite, Rect rect, Color tint, const SpriteOptions& options) {
  const float amount = Clamp01(options.fillAmount);
  // Written as a negated test so that a NaN in the size, amount or alpha also draws nothing.
  if (!(rect.Size().x > 0 && rect.Size().y > 0 && amount > 0 && tint.a > 0)) return;
  const SpriteImage image = sprite.Resolve(rect.Size());
  if (sprite && !image.region.texture) return;
  if (sprite && options.keepsAspect) rect = Fitted(rect, image.size);

  Vec2 limit(std::numeric_limits<float>::max());
  if (amount < 1) {
    if (options.fillMethod == FillMethod::Radial) return DrawFan(image, Grown(rect, image), amount, tint);
    const int axis = options.fillMethod == FillMethod::Horizontal ? 0 : 1;
    // Measured on the rectangle without its bleed, so half of 0 to 200 ends at 100.
    limit[axis] = Lerp(rect.min[axis], rect.max[axis], amount);
  }
  DrawSlices(image, rect, limit, tint);
}

void Painter::DrawSlices(const SpriteImage& image, const Rect& rect, Vec2 limit, Color tint) {
  const auto draw = [&](const Rect& piece, const TextureRegion& region, Color color) {
    const Rect cut{piece.min, glm::min(piece.max, limit)};
    if (cut.Size().x <= 0 || cut.Size().y <= 0) return;
    const Rect uv{region.uv.min, Remap(cut.max, piece, region.uv)};
    _batch.AddRect(PlaneOf(_frame), cut, {region.texture, uv}, Faded(color));
  };
  if (!image.IsSliced()) return draw(Grown(rect, image), image.region, tint);

  const auto lines = SliceLines(rect, image, Vec2(image.BorderScale(rect.Size())));
  auto uvs = SliceLines({Vec2(0), image.size}, image, Vec2(1));
  const Rect whole{uvs.front(), uvs.back()};
  // The lines were laid out in the image's own units, bleed included; this moves them to where the
  // image lies in its texture.
  for (Vec2& uv : uvs) uv = Remap(uv, whole, image.region.uv);
  for (int slice = 0; slice < 9; ++slice) {
    const int x = slice % 3, y = slice / 3;
    const Rect piece{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    // A middle of one colour needs no texture, so it is drawn as a plain box.
    if (x == 1 && y == 1 && image.center) {
      draw(piece, {}, *image.center * tint);
    } else {
      draw(piece, {image.region.texture, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}}, tint);
    }
  }
}

void Painter::DrawFan(const SpriteImage& image, const Rect& rect, float amount, Color tint) {
  const auto edgeAt = [&](float degrees) {
    // Sine for x and cosine for y make 0 degrees point up and the angle run clockwise. Dividing by
    // the larger part pushes the ray out to the edge, so 45 degrees gives the corner (1, 1).
    const Vec2 ray(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    return rect.Center() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * rect.Size() * 0.5f;
  };
  // Wedges of an eighth end on the corners, so together they cover the rectangle exactly.
  for (float from = 0; from < amount * 360; from += 45) {
    const Vec2 end = edgeAt(std::min(from + 45, amount * 360));
    const FlatBatch::Corners corners{rect.Center(), edgeAt(from), end, end};
    FlatBatch::Corners uvs;
    std::ranges::transform(corners, uvs.begin(), [&](Vec2 p) { return Remap(p, rect, image.region.uv); });
    _batch.AddQuad(PlaneOf(_frame), corners, image.region.texture, uvs, Faded(tint));
  }
}

void Painter::DrawText(TextBlock& block, std::string_view text, const TextStyle& style, const Rect& rect,
                       Color color) {
  if (color.a <= 0) return;
  block.Set(text, style, rect);
  block.Draw(_batch, PlaneOf(_frame), _frame.PixelsPerUnit(), Faded(color));
}

}  // namespace engine
