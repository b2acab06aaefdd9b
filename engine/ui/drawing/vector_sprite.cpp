/*
 * Reads a sprite's measurements and layers from a chain of JSON definitions, and paints them into
 * a bitmap. Later definitions override the size, edges and colours of earlier ones, but their
 * shapes are added on top. Rasterize goes through the layers from bottom to top, asks each for its
 * colour at the pixels it may reach, and lays that over what is there. This works because colours
 * are premultiplied as soon as a layer reads them.
 */
#include "engine/ui/drawing/vector_sprite.h"

namespace engine {
namespace {

/// A gloss covers this much of a shape from the top, and keeps this far from its edge.
constexpr float kGlossHeight = 0.48f;
constexpr float kGlossInset = 2.5f;

Color Premultiplied(Color color) { return color.WithAlpha(1) * color.a; }
Color Over(Color above, Color below) { return above + below * (1 - above.a); }

/// How much of a pixel lies inside an edge that is `softness` wide.
float Coverage(float distance, float softness) { return Clamp01(0.5f - distance / softness); }
float Smooth(float t) { return t * t * (3 - 2 * t); }

std::vector<Json> Fields(const Json& json, std::size_t count) {
  std::vector<Json> fields = json.Items();
  if (fields.size() != count) json.Fail(fmt::format("needs {} values", count));
  return fields;
}

}  // namespace

Padding ReadEdges(const Json& json) {
  if (json.IsNumber()) {
    const auto all = json.As<float>();
    return {all, all, all, all};
  }
  const auto n = json.AsList<float>();
  if (n.size() == 2) return {n[0], n[1], n[0], n[1]};
  if (n.size() != 4) json.Fail("needs one, two or four numbers");
  return {n[0], n[1], n[2], n[3]};
}

VectorSprite::VectorSprite(std::span<const Json> definitions) {
  Palette palette;
  for (const Json& json : definitions) {
    json.AllowOnly({"like", "size", "border", "bleed", "colors", "shapes"});
    size = json.Get("size", size);
    bleed = json.Get("bleed", bleed);
    if (json.Has("border")) border = ReadEdges(json["border"]);
    if (!json.Has("colors")) continue;
    for (const auto& [name, color] : json["colors"].Members()) palette[name] = color.As<Color>();
  }
  if (size.x <= 0 || size.y <= 0) definitions.back().Fail("needs a size");
  // Needs a second pass, because a layer looks up its colours at once. If a base paints its shapes
  // with "body" and a later definition changes "body" from blue to red, the inherited shapes must
  // come out red.
  for (const Json& json : definitions) {
    if (!json.Has("shapes")) continue;
    for (const Json& shape : json["shapes"].Items()) _layers.emplace_back(shape, palette);
  }
}

VectorSprite::Layer::Layer(const Json& json, const Palette& palette)
    : shape(json), gloss(json.Get("gloss", 0.0f)), blur(json.Get("blur", 0.0f)) {
  const auto colorOf = [&](const Json& value) {
    // A name in the palette wins; other text is read as a colour.
    const auto named = palette.find(value.As<std::string>());
    return Premultiplied(named != palette.end() ? named->second : value.As<Color>());
  };
  if (const auto fill = json.Find("fill")) {
    top = colorOf(fill->IsArray() ? Fields(*fill, 2)[0] : *fill);
    bottom = fill->IsArray() ? colorOf(Fields(*fill, 2)[1]) : top;
  }
  if (json.Has("outline")) {
    const auto fields = Fields(json["outline"], 2);
    outlineWidth = fields[0].As<float>();
    outline = colorOf(fields[1]);
  }
  if (json.Has("shadow")) {
    const auto fields = Fields(json["shadow"], 3);
    shadowDrop = fields[0].As<float>();
    shadowBlur = fields[1].As<float>();
    shadow = colorOf(fields[2]);
  }
}

Color VectorSprite::Layer::ColorAt(Vec2 point, float pixel) const {
  const float distance = shape.DistanceTo(point);
  const float depth = (point.y - shape.Extent().min.y) / shape.Extent().Size().y;
  // A blur softens both sides of the edge, from full at one blur inside to nothing at one blur
  // outside.
  const float inside = blur > 0 ? Smooth(Coverage(distance, 2 * blur)) : Coverage(distance, pixel);
  // Taking the larger leaves no gap between fill and outline. On the edge itself the fill covers
  // 0.5 and a wide outline brings the total to 1, so each gives half.
  const float covered = std::max(inside, outlineWidth > 0 ? Coverage(distance - outlineWidth, pixel) : 0);
  Color color = Lerp(top, bottom, depth) * inside + outline * (covered - inside);

  if (gloss > 0 && depth < kGlossHeight) {
    // The added pixel brings the gloss down to zero before the depth at which the condition above
    // cuts it off, so its lower end stays smooth.
    const float belowEnd = (depth - kGlossHeight) * shape.Extent().Size().y + pixel;
    const float shine = Coverage(std::max(distance + kGlossInset, belowEnd), pixel) * (1 - 1.5f * depth);
    color = Over(kWhite * (gloss * shine), color);
  }
  if (shadow.a > 0 && covered < 1) {
    // Asking at a point moved up is the same as moving the shape down. The shadow fills only what
    // is left uncovered, so it does not show through a translucent fill.
    const float edge = shape.DistanceTo(point - Vec2(0, shadowDrop)) - outlineWidth;
    color = color + shadow * (Smooth(Coverage(edge, 2 * shadowBlur + pixel)) * (1 - covered));
  }
  return color;
}

Bitmap VectorSprite::Rasterize(float pixelsPerUnit) const {
  const Vec2 area = size + 2 * bleed;
  const Vec2 pixels = glm::ceil(area * pixelsPerUnit);
  // The pixel count is rounded up, so a pixel may be a little smaller than asked: 20.5 units at 1
  // pixel per unit make 21 pixels of 0.976 units.
  const Vec2 step = area / pixels;
  Bitmap bitmap(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  for (const Layer& layer : _layers) {
    // One pixel more than the paint reaches, for the soft edge.
    const float reach = layer.Reach() + step.x;
    const glm::ivec2 first(glm::clamp((layer.shape.Extent().min - reach + bleed) / step, Vec2(0), pixels));
    const glm::ivec2 end(
        glm::clamp((layer.shape.Extent().max + reach + bleed) / step + 1.0f, Vec2(0), pixels));
    for (int y = first.y; y < end.y; ++y) {
      for (int x = first.x; x < end.x; ++x) {
        const Color color = layer.ColorAt((Vec2(x, y) + 0.5f) * step - bleed, step.x);
        // Shapes have y running down, while the bitmap's row 0 is the bottom of the drawing.
        Color32& pixel = bitmap.At(x, bitmap.height - 1 - y);
        if (color.a > 0) pixel = color.a >= 1 ? color : Over(color, pixel.ToColor());
      }
    }
  }
  return bitmap;
}

}  // namespace engine
