/*
 * Loads animation presets from JSON assets into Resources and looks them up there. Creating
 * ShippedPresets reads each category file of each animation type, turns every member into an Anim
 * and notes its name for the catalogue. Find and Catalogue both go through Use<ShippedPresets>,
 * and Get goes through Find, so a lookup by any of them has the presets loaded first.
 */
#include "framework/ui/ui_presets.h"

#include <array>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/assets/resources.h"
#include "engine/core/systems.h"

namespace framework::UIPresets {
namespace {

/// Keys are [time, value, slope in, slope out].
Curve ReadCurve(const Json& json) {
  std::vector<Curve::Key> keys;
  for (const Vec4 key : json.AsList<Vec4>()) keys.push_back({key.x, key.y, key.z, key.w});
  return Curve(std::move(keys));
}

// Fills what all four parts have in common. A key that is left out keeps the value the part
// already had, and being present in the JSON is what enables a part.
void ReadTiming(const Json& json, AnimPart& part) {
  json.AllowOnly({"target", "direction", "ease", "curve", "startDelay", "duration"});
  part.enabled = true;
  part.ease = json.Get("ease", part.ease);
  part.startDelay = json.Get("startDelay", part.startDelay);
  part.duration = json.Get("duration", part.duration);
  if (json.Has("curve")) part.curve = ReadCurve(json["curve"]);
}

// An absent part stays as Anim made it. A present one is read with no fallback for its target,
// unlike a move, whose target falls back to zero.
template <class T>
void ReadPart(const std::optional<Json>& json, TargetPart<T>& part) {
  if (!json) return;
  ReadTiming(*json, part);
  part.target = json->Get<T>("target");
}

Anim ReadAnim(const Json& json, AnimationType type) {
  json.AllowOnly({"move", "rotate", "scale", "fade"});
  Anim anim{type};
  if (const std::optional<Json> move = json.Find("move")) {
    ReadTiming(*move, anim.move);
    anim.move.direction = move->Get<MoveDirection>("direction");
    // The JSON gives two numbers and z becomes 0, so [100, 50] is read as (100, 50, 0).
    anim.move.customPosition = Vec3(move->Get("target", Vec2(0)), 0);
  }
  ReadPart(json.Find("rotate"), anim.rotate);
  ReadPart(json.Find("scale"), anim.scale);
  ReadPart(json.Find("fade"), anim.fade);
  return anim;
}

/// Puts the presets into `Resources`, and keeps their names.
struct ShippedPresets {
  ShippedPresets() {
    for (const AnimationType type : enumValues<AnimationType>) {
      for (const std::string& file : Assets::List(FolderOf(type))) ReadCategory(type, file);
    }
  }

  void ReadCategory(AnimationType type, const std::string& file) {
    // The file name without folder and extension is the category: "presets/in/Game.json" gives
    // "Game".
    const std::string category = std::filesystem::path(file).stem();
    for (const auto& [name, json] : Assets::ReadJson(file).Members()) {
      // The reference points into a growing vector, so it holds only until the next emplace_back.
      // Here it is used up on the following line.
      const std::string& path = names[IndexOf(type)].emplace_back(category + '/' + name);
      Use<Resources>().Add(FolderOf(type) + '/' + path, ReadAnim(json, type));
    }
  }

  std::array<std::vector<std::string>, enumCount<AnimationType>> names;
};

}  // namespace

std::string FolderOf(AnimationType type) {
  std::string kind(NameOf(type));
  // Only the first letter is lowered, so "In" leads to "presets/in".
  kind.front() = static_cast<char>(std::tolower(kind.front()));
  return "presets/" + kind;
}

const Anim* Find(AnimationType type, std::string_view category, std::string_view name) {
  // Called for its side effect: without it the search could run before anything was added to
  // Resources.
  Use<ShippedPresets>();
  return Use<Resources>().Find<Anim>(fmt::format("{}/{}/{}", FolderOf(type), category, name));
}

const Anim& Get(AnimationType type, std::string_view name) {
  if (const Anim* preset = Find(type, kGameCategory, name)) return *preset;
  throw DataError(fmt::format("{}/{}.json: no preset \"{}\"", FolderOf(type), kGameCategory, name));
}

const std::vector<std::string>& Catalogue(AnimationType type) {
  return Use<ShippedPresets>().names[IndexOf(type)];
}

}  // namespace framework::UIPresets
