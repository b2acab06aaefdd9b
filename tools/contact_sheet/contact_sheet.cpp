/*
 * Draws posed models into the cells of one picture, with optional captions below them. DrawSheet
 * first collects the points of all cells by frame group, because a cell's view depends on the
 * whole group and not on its own models. It then lays down each cell's backdrop and picture, and
 * puts the captions over the finished sheet as a single layer. Heights are counted from the
 * bottom, while cells are numbered from the top.
 */
#include "tools/contact_sheet/contact_sheet.h"

#include <map>

#include "engine/core/systems.h"
#include "engine/models/icons.h"
#include "engine/models/solids.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/world_text.h"

namespace contact_sheet {
namespace {

using namespace engine;

constexpr Color kBackdrops[]{Color::Hex(0xCFE9FB), Color::Hex(0xBFDFF7)};
constexpr Color kGrass = Color::Hex(0x7ED957);
// Height of the strip that is added below each picture when any cell has a caption.
constexpr int kCaptionPixels = 26;
constexpr float kLetterPixels = 17;

/// Where the cells lie on the sheet. The first is at the top left.
struct Grid {
  int columns, rows;
  int cellWidth, cellHeight;

  int Left(int cell) const { return cell % columns * cellWidth; }
  // Turns the row over. With 3 columns and 2 rows, cell 4 is in the lower row and gets 0, while
  // cell 1 gets one cell height.
  int Bottom(int cell) const { return (rows - 1 - cell / columns) * cellHeight; }
  // Adding column and row gives a chequerboard for any number of columns, where the cell number
  // alone would give stripes for an even one.
  Color Backdrop(int cell) const { return kBackdrops[(cell % columns + cell / columns) % 2]; }
};

/// A patch of ground at y = 0, which shows whether feet touch it.
Mesh GroundUnder(const std::vector<Vec3>& points) {
  float radius = 0;
  for (const Vec3 point : points) radius = std::max(radius, 0.8f * Length(Flat(point)));
  // Runs from the rim to the middle, a hair below 0, so that a sole at exactly 0 does not lie in
  // the same plane.
  const Solids::ProfilePoint profile[]{{{radius, -0.002f}, {0, 1}}, {{0, -0.002f}, {0, 1}}};
  Mesh ground = Solids::Revolve(profile, 32);
  std::ranges::fill(ground.colors, kGrass);
  return ground;
}

// The framed points are those of the whole group, so the ground has the same size in each of its
// cells.
Bitmap DrawCell(const Cell& cell, const std::vector<Vec3>& framed, const SheetOptions& options) {
  const int pixels = options.cellPixels;
  DrawList list(FitView(framed, cell.framing, pixels));
  // Declared outside the branch, it lives until the list has been drawn.
  const Mesh ground = GroundUnder(framed);
  const Material plain;
  if (options.isIconStyle) {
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

/// Photographs the captions as labels in front of a camera, on a clear picture as large as the sheet.
Bitmap DrawCaptions(const std::vector<Cell>& cells, const Grid& grid) {
  constexpr float kDepth = 10;
  SceneObject& studio = Use<Scene>().Create("Captions");
  auto& camera = studio.Add<Camera>();
  camera.target = Texture::RenderTarget(grid.columns * grid.cellWidth, grid.rows * grid.cellHeight);
  // Leaves everything but the letters transparent, so that Paste keeps the pictures below.
  camera.background = kClear;
  const View view = camera.GetView();
  for (int i = 0; i < std::ssize(cells); ++i) {
    const Vec2 middle{grid.Left(i) + grid.cellWidth / 2, grid.Bottom(i) + kCaptionPixels * 0.6f};
    // Turns pixels into world units at this depth: at 50 pixels per unit, letters of 17 pixels are
    // 0.34 units high.
    studio.AddChild("Caption", view.ScreenToWorld(middle, kDepth))
        .Add<WorldText>(cells[i].caption, kLetterPixels / view.PixelsPerUnit(kDepth));
  }
  Use<Renderer>().DrawFrame();
  // Keeps the captions out of later frames.
  studio.SetActive(false);
  return Use<Renderer>().Capture(*camera.target);
}

/// The picture's colours are multiplied by its alpha.
void Paste(Bitmap& sheet, const Bitmap& picture, int left, int bottom) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Color over = picture.At(x, y).ToColor();
      Color32& under = sheet.At(left + x, bottom + y);
      // The picture's colour goes in whole, since alpha is already in it. At an alpha of 0.25 the
      // sheet keeps 0.75 of its own colour. Nothing is clipped here, so the picture must fit on
      // the sheet.
      under = over + under.ToColor() * (1 - over.a);
    }
  }
}

}  // namespace

Bitmap DrawSheet(const std::vector<Cell>& cells, const SheetOptions& options) {
  // Filled for all cells before the first is drawn, as a later cell can still widen the frame of
  // an earlier one.
  std::map<int, std::vector<Vec3>> pointsByGroup;
  for (const Cell& cell : cells) {
    std::ranges::copy(Still(cell.models, cell.clip, cell.progress).Points(),
                      std::back_inserter(pointsByGroup[cell.frameGroup]));
  }
  const int count = static_cast<int>(cells.size()), pixels = options.cellPixels;
  const bool hasCaptions = std::ranges::any_of(cells, [](const Cell& cell) { return !cell.caption.empty(); });
  const int strip = hasCaptions ? kCaptionPixels : 0;
  // Rounds the rows up: 7 cells in 3 columns make 3 rows. The number of columns must be at least
  // 1.
  const Grid grid{options.columns, (count + options.columns - 1) / options.columns, pixels, pixels + strip};
  // Places left over in the last row keep this colour.
  Bitmap sheet(grid.columns * grid.cellWidth, grid.rows * grid.cellHeight, kBackdrops[0]);
  for (int i = 0; i < count; ++i) {
    // Covers the caption strip as well, which the picture itself leaves free.
    Paste(sheet, Bitmap(grid.cellWidth, grid.cellHeight, grid.Backdrop(i)), grid.Left(i), grid.Bottom(i));
    const Bitmap picture = DrawCell(cells[i], pointsByGroup[cells[i].frameGroup], options);
    Paste(sheet, picture, grid.Left(i), grid.Bottom(i) + strip);
  }
  // Has the size of the whole sheet, so it goes on at the corner, after the pictures and backdrops
  // it must lie over.
  if (hasCaptions) Paste(sheet, DrawCaptions(cells, grid), 0, 0);
  return sheet;
}

}  // namespace contact_sheet
