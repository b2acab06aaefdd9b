/*
 * Draws contact sheets of captioned models: creatures, outfits, and pets together with vehicles
 * and props. The builders turn enum values and exhibit records into cells, and Write numbers the
 * cells and saves the sheet. The engine and an off-screen window are set up before the exhibits
 * are loaded and the sheets drawn.
 */
#include "tools/playtest/tour/cast_sheets.h"

#include "content/cast/mimblets.h"
#include "content/cast/outfit_look.h"
#include "content/items/exhibits.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "tools/contact_sheet/contact_sheet.h"

namespace playtest {
namespace {

using namespace content;
using contact_sheet::Cell;

// The order here is the order on the items sheet, where these follow the pets and vehicles.
constexpr std::pair<const char*, const char*> kProps[]{{"items/prizes/bat", "Bat"},
                                                       {"items/bear_trap", "Bear Trap"},
                                                       {"items/spike_trap", "Spike Trap"},
                                                       {"items/gun_turret", "Gun Turret"},
                                                       {"items/prizes/shield", "Shield"},
                                                       {"items/prizes/magic_key", "Magic Key"},
                                                       {"items/chest_wooden", "Wooden Chest"},
                                                       {"items/chest_silver", "Silver Chest"},
                                                       {"items/chest_golden", "Golden Chest"}};

Cell CellOf(const std::string& model, std::string caption, Finish finish = Finish::None) {
  return {.models = {{model, {Material::Make(finish)}}},
          .framing = {.yaw = BestYaw(model)},
          .caption = std::move(caption)};
}

std::vector<Cell> Creatures() {
  std::vector<Cell> cells;
  for (const MimbletType type : enumValues<MimbletType>) {
    if (type == MimbletType::None) continue;
    // A plain creature goes by its own name, and its variants by the name of the variant alone, so
    // a variant can be told from its neighbours but not from its caption which creature it is.
    const std::string_view caption = type == PlainOf(type) ? NameOf(type) : NameOf(VariantOf(type));
    cells.push_back(CellOf(ModelOf(type), std::string(caption), FinishOf(type)));
  }
  return cells;
}

std::vector<Cell> Outfits(const Exhibits& exhibits) {
  std::vector<Cell> cells;
  for (const CharacterType outfit : enumValues<CharacterType>) {
    const OutfitLook look(outfit);
    const auto exhibit = std::ranges::find(exhibits.outfits, outfit, &Exhibit<CharacterType>::kind);
    // The name that the exhibits give wins. An outfit that has no exhibit still gets a cell, under
    // its enum name.
    const std::string name = exhibit != exhibits.outfits.end() ? exhibit->name : std::string(NameOf(outfit));
    cells.push_back({.models = {look.body, look.head, look.clothes}, .clip = "pose", .caption = name});
  }
  return cells;
}

// Starts from the plain cell, so an exhibit without an icon view keeps the yaw that BestYaw picks.
// With one, x becomes the yaw and y the pitch, in place of the whole framing.
template <class Kind>
Cell CellOf(const Exhibit<Kind>& exhibit) {
  Cell cell = CellOf(exhibit.model, exhibit.name);
  if (exhibit.iconView) cell.framing = {.yaw = exhibit.iconView->x, .pitch = exhibit.iconView->y};
  return cell;
}

std::vector<Cell> Items(const Exhibits& exhibits) {
  std::vector<Cell> cells;
  for (const auto& pet : exhibits.pets) cells.push_back(CellOf(pet));
  for (const auto& vehicle : exhibits.vehicles) cells.push_back(CellOf(vehicle));
  for (const auto& [model, name] : kProps) cells.push_back(CellOf(model, name));
  return cells;
}

// Takes the cells by value because it changes them: three cells get the frame groups 0, 1 and 2,
// so no two share one.
void Write(std::vector<Cell> cells, contact_sheet::SheetOptions options, const std::filesystem::path& file) {
  // Each fills its own cell, however small it is.
  for (int group = 0; Cell & cell : cells) cell.frameGroup = group++;
  DrawSheet(cells, options).SavePng(file);
}

}  // namespace

void WriteCastSheets(const std::filesystem::path& folder) {
  // Declared first and so destroyed last, after the exhibits.
  const Engine engine;
  OpenWindow({.isOffscreen = true});
  const Exhibits exhibits = LoadExhibits();
  // The width is a multiple of the variants per creature, so a run of that many cells that starts
  // on a multiple of it is not split between two rows.
  Write(Creatures(), {.cellPixels = 136, .columns = 4 * kVariantsPerCreature}, folder / "cast-creatures.png");
  Write(Outfits(exhibits), {.cellPixels = 256, .columns = 8}, folder / "cast-outfits.png");
  Write(Items(exhibits), {.cellPixels = 256, .columns = 7}, folder / "cast-items.png");
}

}  // namespace playtest
