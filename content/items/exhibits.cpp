/*
 * Reads the exhibits table into three typed lists, with one reader template that serves outfits,
 * pets and vehicles alike.
 */
#include "content/items/exhibits.h"

#include "engine/assets/assets.h"
#include "game/data/tables/field_readers.h"

namespace content {
namespace {

template <class Kind>
Exhibit<Kind> ReadExhibit(const Json& json) {
  json.AllowOnly({"kind", "name", "model", "iconView"});
  // The view is optional: an entry without one yields an empty optional, and a missing model an
  // empty string.
  const std::optional<Json> view = json.Find("iconView");
  return {json.Get<Kind>("kind"), Words(json["name"]), json.Get<std::string>("model", ""),
          view ? std::optional(view->As<Vec2>()) : std::nullopt};
}

}  // namespace

Exhibits LoadExhibits() {
  const Json json = Assets::ReadJson("tables/exhibits.json");
  return {ReadList(json["outfits"], ReadExhibit<CharacterType>), ReadList(json["pets"], ReadExhibit<PetType>),
          ReadList(json["vehicles"], ReadExhibit<VehicleType>)};
}

}  // namespace content
