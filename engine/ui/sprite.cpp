/*
 * Builds sprites from names, files, textures and callbacks, all reduced to a name and a function
 * that finds the pixels for a size. The factories only set up that shared source, and Resolve runs
 * its function at each call; Named also checks at once that the sprite exists.
 */
#include "engine/ui/sprite.h"

#include "engine/assets/json.h"
#include "engine/core/systems.h"
#include "engine/render/texture.h"
#include "engine/ui/drawing/sprite_library.h"

namespace engine {
namespace {

SpriteImage ImageOf(const TextureRegion& region) {
  if (!region.texture) return {};
  // A mirrored region has a negative uv size, hence the absolute value: 256 pixels across uv 1 to
  // 0.5 are 128 wide.
  return {.region = region, .size = region.texture->Size() * glm::abs(region.uv.Size())};
}

}  // namespace

float SpriteImage::BorderScale(Vec2 shownSize) const {
  // The tiny minimum avoids dividing by zero where there is no border. Borders of 40 in a width of
  // 30 shrink to 0.75.
  const Vec2 room = shownSize / glm::max(border.Size(), Vec2(0.001f));
  return std::min({1.0f, room.x, room.y});
}

Sprite Sprite::Named(std::string name) {
  if (!Use<SpriteLibrary>().Has(name))
    throw DataError(fmt::format("ui/sprites: there is no sprite \"{}\"", name));
  return Sprite(
      {std::move(name), [](auto& own, Vec2 size) { return Use<SpriteLibrary>().Vector(own, size); }});
}

Sprite Sprite::FromPng(std::string path) {
  return Sprite({std::move(path), [](auto& own, Vec2 size) { return Use<SpriteLibrary>().Png(own, size); }});
}

Sprite Sprite::FromTexture(std::shared_ptr<const Texture> texture) {
  // The region holds only a raw pointer, so the captured shared pointer is what keeps the texture
  // alive.
  return FromProvider("", [texture = std::move(texture)] { return TextureRegion{texture.get()}; });
}

Sprite Sprite::FromProvider(std::string name, Provider provider) {
  return Sprite(
      {std::move(name), [provider = std::move(provider)](auto&, Vec2) { return ImageOf(provider()); }});
}

const std::string& Sprite::Name() const {
  static const std::string kNoName;
  return _source ? _source->name : kNoName;
}

bool Sprite::operator==(const Sprite& other) const {
  return _source == other._source || (!Name().empty() && Name() == other.Name());
}

SpriteImage Sprite::Resolve(Vec2 shownSize) const {
  return _source ? _source->resolve(_source->name, shownSize) : SpriteImage{};
}

}  // namespace engine
