/*
 * Loads effects from JSON and answers when their particles are born. Each emitter is read over its
 * defaults, checked as a whole, and then added to the bounds of its effect. The library keeps each
 * effect under its name and holds the one sprite material that they share.
 */
#include "engine/effects/particle_effect.h"

#include "engine/assets/assets.h"

namespace engine {
namespace {

template <class T>
void ReadInto(const Json& json, std::string_view key, T& field) {
  field = json.Get(key, field);
}

// A single number fills both ends, so 3 becomes 3 to 3. An absent key leaves the default alone.
void ReadInto(const Json& json, std::string_view key, Spread& field) {
  const std::optional<Json> value = json.Find(key);
  if (!value) return;
  const Vec2 pair = value->IsArray() ? value->As<Vec2>() : Vec2(value->As<float>());
  if (pair.x > pair.y) value->Fail("the smaller number must come first");
  field = {pair.x, pair.y};
}

template <class T>
void ReadInto(const Json& json, std::string_view key, std::vector<T>& field) {
  const std::optional<Json> value = json.Find(key);
  if (!value) return;
  field = value->AsList<T>();
  // ParticleAt takes a remainder by the number of colours and samples the curves up to their last
  // key, so neither can work with an empty list.
  if (field.empty()) value->Fail("must not be empty");
}

void Check(const Emitter& emitter, const Json& json) {
  if (emitter.burst < 0 || emitter.rate < 0 || emitter.burst + emitter.rate == 0)
    json.Fail("needs a burst or a rate");
  // ParticleAt divides the age by the life.
  if (emitter.life.min <= 0) json.Fail("needs a life above 0");
  const bool travels = emitter.speed.max > 0 || emitter.gravity != 0;
  // Particles that never die would pile up without end under a rate, and moving ones would leave
  // any finite bounds.
  if (std::isinf(emitter.life.max) && (emitter.rate > 0 || travels)) json.Fail("needs a life");
}

void IncludeReach(Bounds& bounds, const Emitter& emitter) {
  // An endless life counts as 0 seconds because Check has already refused one that travels.
  const float seconds = std::isinf(emitter.life.max) ? 0 : emitter.life.max;
  // Drag caps the distance at speed / drag: with speed 4, drag 2 and a life of 3, the travel is 2
  // and not 12.
  const float travel = emitter.speed.max * (emitter.drag > 0 ? std::min(seconds, 1 / emitter.drag) : seconds);
  const float fall = emitter.gravity * seconds * seconds / 2;
  const float reach =
      emitter.radius + travel + emitter.size.max * std::ranges::max(emitter.sizeOverLife) * 0.7f;
  const Vec3 center(0, emitter.offset.y, 0);
  // An orbit can carry the offset to any side of the y axis, so its level length widens the box
  // along both x and z around that axis. The box is included once where particles start and once
  // moved by the full fall.
  const Vec3 extent = Vec3(1, 0, 1) * Length(Flat(emitter.offset)) + reach;
  for (const Vec3 middle : {center, center - kUp * fall}) {
    bounds.Include(middle - extent);
    bounds.Include(middle + extent);
  }
}

ParticleEffect ReadEffect(const Json& json) {
  json.AllowOnly({"emitters"});
  ParticleEffect effect;
  for (const Json& item : json["emitters"].Items()) {
    IncludeReach(effect.bounds, effect.emitters.emplace_back(Emitter::Read(item)));
  }
  return effect;
}

}  // namespace

Emitter Emitter::Read(const Json& json) {
  json.AllowOnly({"sprite", "facing", "delay",  "burst", "rate",   "duration",     "life",
                  "shape",  "offset", "radius", "cone",  "speed",  "drag",         "gravity",
                  "orbit",  "size",   "spin",   "flip",  "colors", "sizeOverLife", "colorOverLife"});
  Emitter emitter{.sprite = json.Get<ParticleSprite>("sprite")};
  ReadInto(json, "facing", emitter.facing);
  ReadInto(json, "delay", emitter.delay);
  ReadInto(json, "burst", emitter.burst);
  ReadInto(json, "rate", emitter.rate);
  ReadInto(json, "duration", emitter.duration);
  ReadInto(json, "life", emitter.life);
  ReadInto(json, "shape", emitter.shape);
  ReadInto(json, "offset", emitter.offset);
  ReadInto(json, "radius", emitter.radius);
  ReadInto(json, "cone", emitter.cone);
  ReadInto(json, "speed", emitter.speed);
  ReadInto(json, "drag", emitter.drag);
  ReadInto(json, "gravity", emitter.gravity);
  ReadInto(json, "orbit", emitter.orbit);
  ReadInto(json, "size", emitter.size);
  ReadInto(json, "spin", emitter.spin);
  ReadInto(json, "flip", emitter.flip);
  ReadInto(json, "colors", emitter.colors);
  ReadInto(json, "sizeOverLife", emitter.sizeOverLife);
  ReadInto(json, "colorOverLife", emitter.colorOverLife);
  // Comes after all the fields are read, since its rules weigh several of them against each other,
  // defaults included.
  Check(emitter, json);
  return emitter;
}

std::int64_t Emitter::CountBefore(double time) const {
  if (time <= delay) return 0;
  // Rounding up counts the particle born at the delay itself. With burst 3, rate 10 and delay 1, a
  // time of 1.25 gives 3 + ceil(2.5) = 6, the last three born at 1.0, 1.1 and 1.2. This must stay
  // in step with BirthOf.
  return burst + static_cast<std::int64_t>(std::ceil(std::min<double>(time - delay, duration) * rate));
}

ParticleLibrary::ParticleLibrary() {
  const auto sheet = Texture::Painted(PaintSpriteSheet);
  sheet->hasMipmaps = true;
  _material.SetTexture(Material::kBaseMap, sheet);
}

const ParticleEffect& ParticleLibrary::Get(std::string_view name) {
  if (const auto found = _effects.find(name); found != _effects.end()) return found->second;
  // The file is read before anything is stored, so a failed load leaves no entry behind. Map
  // entries do not move when others are added, which keeps the returned reference good for the
  // particle systems that hold it.
  return _effects.emplace(name, ReadEffect(Assets::ReadJson(fmt::format("effects/{}.json", name))))
      .first->second;
}

}  // namespace engine
