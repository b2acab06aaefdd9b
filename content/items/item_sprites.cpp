/*
 * Fills the weapon, pet and vehicle icons of the sprite collection with pictures made from the
 * items' own models, seen from a chosen angle where one is given.
 */
#include "content/items/exhibits.h"
#include "content/items/items.h"
#include "engine/core/systems.h"
#include "engine/models/icons.h"

namespace content {
namespace {

/// Flat things are seen from well above.
constexpr Vec2 kGroundTrapView{-28, 38};
constexpr Vec2 kFrontView{0, 0};

/// `view` is a yaw and a pitch.
Sprite IconOf(const std::string& model, std::optional<Vec2> view = std::nullopt) {
  // Without a view the model's usual icon will do; a special angle needs a framing of its own.
  if (!view) return Use<Icons>().Of(model);
  return Use<Icons>().Make(model, {.models = {{model, {}}}, .framing = {.yaw = view->x, .pitch = view->y}});
}

}  // namespace

void AddItemSprites(SpriteCollection& sprites) {
  // The sword and the bat share this one icon.
  const Sprite bat = IconOf("items/prizes/bat", kFrontView);
  sprites.weapons = {{WeaponType::Sword, bat},
                     {WeaponType::BaseballBat, bat},
                     {WeaponType::BearTrap, IconOf("items/bear_trap", kGroundTrapView)},
                     {WeaponType::SpikeTrap, IconOf("items/spike_trap", kGroundTrapView)},
                     {WeaponType::GunTurret, IconOf("items/gun_turret")}};

  const Exhibits exhibits = LoadExhibits();
  // Assigning by kind means that a kind listed twice ends up with its later icon.
  for (const auto& pet : exhibits.pets) sprites.pets[pet.kind] = IconOf(pet.model, pet.iconView);
  for (const auto& vehicle : exhibits.vehicles)
    sprites.vehicles[vehicle.kind] = IconOf(vehicle.model, vehicle.iconView);
}

}  // namespace content
