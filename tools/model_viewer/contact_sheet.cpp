/*
 * Draws posed models into a sheet of square pictures without captions. The points of all cells are
 * gathered by frame group first, and each cell is then rendered on its own with the view of its
 * group. Paste lays the result over a plain backdrop colour and writes it into the sheet, whose
 * rows are counted from the bottom.
 */
#include "tools/model_viewer/contact_sheet.h"

#include <map>

#include "engine/core/systems.h"
#include "engine/models/icons.h"
#include "engine/models/solids.h"
#include "engine/render/renderer.h"

namespace model_viewer {
namespace {

using namespace engine;

constexpr Color kBackdrops[]{Color::Hex(0xCFE9FB), Color::Hex(0xBFDFF7)};
constexpr Color kGrass = Color::Hex(0x7ED957);

/// A patch of ground at y = 0, which shows whether feet touch it.
Mesh GroundUnder(const std::vector<Vec3>& points) {
  // Grows to 0.8 of the farthest point's distance from the axis, measured on the ground. With no
  // points it stays 0.
  float radius = 0;
  for (const Vec3 point : points) radius = std::max(radius, 0.8f * Length(Flat(point)));
  const Solids::ProfilePoint profile[]{{{radius, -0.002f}, {0, 1}}, {{0, -0.002f}, {0, 1}}};
  Mesh ground = Solids::Revolve(profile, 32);
  std::ranges::fill(ground.colors, kGrass);
  return ground;
}

// Takes the view from the points of the whole group, but submits only the models of this cell.
Bitmap DrawCell(const Cell& cell, const std::vector<Vec3>& framed, const SheetOptions& options) {
  const int pixels = options.cellPixels;
  DrawList list(FitView(framed, cell.framing, pixels));
  const Mesh ground = GroundUnder(framed);
  const Material plain;
  if (options.isIconStyle) {
    // The group has to be open before the models are submitted, so that they become part of it.
    list.BeginGroup(Icons::kRim);
  } else {
    list.AddMesh(ground, Mat4(1), plain);
  }
  Still still(cell.models, cell.clip, cell.progress);
  still.Submit(list, cell.detail);
  const auto target = Texture::RenderTarget(pixels, pixels);
  Use<Renderer>().DrawIcon(*target, {0, 0, pixels, pixels}, list);
  return Use<Renderer>().Capture(*target);
}

/// The picture's colours are multiplied by its alpha.
void Paste(Bitmap& sheet, const Bitmap& picture, int left, int bottom, Color backdrop) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Color over = picture.At(x, y).ToColor();
      // Overwrites what the sheet held, because the backdrop comes in as a colour. Where alpha is
      // 0 the plain backdrop remains.
      sheet.At(left + x, bottom + y) = over + backdrop * (1 - over.a);
    }
  }
}

}  // namespace

Bitmap DrawSheet(const std::vector<Cell>& cells, const SheetOptions& options) {
  // Needs a full pass of its own, since the view of the first cell may depend on the last.
  std::map<int, std::vector<Vec3>> pointsByGroup;
  for (const Cell& cell : cells) {
    std::ranges::copy(Still(cell.models, cell.clip, cell.progress).Points(),
                      std::back_inserter(pointsByGroup[cell.frameGroup]));
  }
  const int count = static_cast<int>(cells.size()), pixels = options.cellPixels;
  // Rounds up, so a last row that is only partly filled still gets its space: 5 cells in 4 columns
  // make 2 rows.
  const int rows = (count + options.columns - 1) / options.columns;
  Bitmap sheet(options.columns * pixels, rows * pixels, kBackdrops[0]);
  for (int i = 0; i < count; ++i) {
    const int column = i % options.columns, row = i / options.columns;
    const Bitmap picture = DrawCell(cells[i], pointsByGroup[cells[i].frameGroup], options);
    // The first row goes to the top, which is the highest offset. Of 2 rows, row 0 starts at one
    // picture height and row 1 at 0.
    Paste(sheet, picture, column * pixels, (rows - 1 - row) * pixels, kBackdrops[(column + row) % 2]);
  }
  return sheet;
}

}  // namespace model_viewer
