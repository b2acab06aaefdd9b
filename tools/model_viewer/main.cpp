/*
 * A command-line program that draws models into one PNG and prints the place, triangle counts and
 * size of each. The options fill a Request, and Run turns its subjects into lists of model names.
 * Each list is multiplied by the chosen finishes, details, clips, angles and moments into cells,
 * which are drawn together at the end. The exit code is 1 if anything went wrong, even when a
 * sheet was still written.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "tools/contact_sheet/contact_sheet.h"

namespace model_viewer {
namespace {

using namespace contact_sheet;
using namespace engine;

/// The widest sheet that is laid out without being asked for.
constexpr int kUsualSheetPixels = 1800;

// Most lists start with one entry, because multiplying by an empty list would leave no cells at
// all.
struct Request {
  std::string output;
  std::vector<std::string> subjects;
  std::string assets;
  // Empty means that each subject is shown from its own best side.
  std::vector<float> yaws;
  Framing framing;
  std::vector<std::string> clips{""};
  std::vector<float> moments{0};
  // At 0 the moments are used as given, otherwise they are replaced.
  int frames = 0;
  std::vector<std::string> finishes{"None"};
  std::vector<int> details{0};
  std::vector<std::string> colors;
  bool isSameScale = false;
  // Zero columns means that Run works out the number itself.
  SheetOptions sheet{.columns = 0};
};

// The options keep references into the request, so it must stay in place until parsing is done.
void DeclareOptions(CLI::App& app, Request& request) {
  app.add_option("output", request.output, "The PNG file to write")->required();
  app.add_option("models", request.subjects,
                 "Names or folders below assets/models; a+b puts b on a's skeleton")
      ->required();
  const auto addList = [&](std::string name, auto& list, std::string help) {
    // Each option takes a single argument that is split at commas. Without this limit, "--yaw 0,90
    // out.png" would take the file name for another angle.
    return app.add_option(name, list, help)->delimiter(',')->allow_extra_args(false);
  };
  addList("--yaw", request.yaws, "Degrees round from the front, such as 0,90,180");
  addList("--clip", request.clips, "Clips to show, such as idle,walk");
  addList("--at", request.moments, "Moments of each clip, 0..1");
  addList("--finish", request.finishes, "None, Golden, Diamond, Rainbow");
  addList("--detail", request.details, "0 near, 1 middle, 2 far")->check(CLI::Range(0, 2));
  addList("--color", request.colors, "Palette colours to replace, such as roof=#FF8800");
  app.add_option("--frames", request.frames, "So many evenly spread moments of each clip")
      ->check(CLI::Range(1, 64));
  app.add_option("--pitch", request.framing.pitch, "Degrees down from above");
  app.add_option("--top", request.framing.topShare, "Only this share of the height")
      ->check(CLI::Range(0.05, 1.0));
  // The lower limit also keeps UsualColumns from dividing by zero.
  app.add_option("--cell", request.sheet.cellPixels, "The side of one picture")->check(CLI::Range(16, 2048));
  app.add_option("--columns", request.sheet.columns, "Pictures to a row")->check(CLI::Range(1, 64));
  app.add_option("--assets", request.assets, "Another assets folder")->check(CLI::ExistingDirectory);
  app.add_flag("--same-scale", request.isSameScale, "Frame all models alike, to compare their sizes");
  app.add_flag("--icon", request.sheet.isIconStyle, "Draw them as icons");
}

/// Puts the models of a folder in the place of its name. "rig+folder" gives each of them on that rig.
std::vector<std::vector<std::string>> Expand(const std::string& subject) {
  std::vector<std::string> names = CLI::detail::split(subject, '+');
  // A model comes before a folder of the same name.
  if (names.empty() || Model::Exists(names.back())) return {names};
  std::vector<std::vector<std::string>> groups;
  for (const std::string& file : Assets::List("models/" + names.back())) {
    if (!file.ends_with(".json")) continue;
    // Cuts off the first folder and the ending, so models/pets/cat.json becomes pets/cat.
    const std::size_t start = file.find('/') + 1;
    // Copies the whole list and replaces only its last name, which keeps the rig in front.
    groups.emplace_back(names).back() = file.substr(start, file.rfind('.') - start);
  }
  // Thrown outside the try block in Run, so a misspelt name ends the program, unlike a model that
  // fails to load.
  if (groups.empty()) throw DataError("there is no model or folder \"" + names.back() + "\"");
  return groups;
}

std::shared_ptr<Material> MaterialFor(const std::string& finishName, const std::vector<std::string>& colors) {
  const std::optional<Finish> finish = EnumFromName<Finish>(finishName);
  // Not a DataError, so it passes the handler in Run. A wrong option would spoil every subject
  // alike, and stops the run.
  if (!finish) throw std::invalid_argument("unknown finish " + finishName);
  const auto material = Material::Make(*finish);
  for (const std::string& pair : colors) {
    // Splits "roof=#FF8800" into the palette name and the colour after the sign.
    const std::size_t sign = pair.find('=');
    const std::optional<Color> color = Color::Parse(pair.substr(sign + 1));
    if (!color) throw std::invalid_argument("expected name=#RRGGBB, not " + pair);
    material->SetColor(pair.substr(0, sign), *color);
  }
  return material;
}

/// Replaces each cell with one copy for each choice.
template <class T, class Apply>
void Multiply(std::vector<Cell>& cells, const std::vector<T>& choices, Apply apply) {
  std::vector<Cell> product;
  for (const Cell& cell : cells) {
    // Copies of one cell stay side by side, so the list multiplied last changes fastest. Two clips
    // and then three moments give the three moments of the first clip, followed by those of the
    // second.
    for (const T& choice : choices) apply(product.emplace_back(cell), choice);
  }
  cells = std::move(product);
}

std::vector<Cell> CellsOf(const std::vector<std::string>& names, const Request& request, int frameGroup) {
  // Starts from a single cell, which the steps below multiply.
  std::vector<Cell> cells{{.framing = request.framing, .frameGroup = frameGroup}};
  // With several names the first decides, which is the rig. UsualColumns passes no names, only to
  // count the cells, and so needs no model here.
  if (!names.empty()) cells[0].framing.yaw = BestYaw(names.front());
  Multiply(cells, request.finishes, [&](Cell& cell, const std::string& finish) {
    for (const std::string& name : names)
      cell.models.push_back({name, {MaterialFor(finish, request.colors)}});
  });
  Multiply(cells, request.details, [](Cell& cell, int level) { cell.detail = static_cast<Detail>(level); });
  Multiply(cells, request.clips, [](Cell& cell, const std::string& clip) { cell.clip = clip; });
  // Given angles take the place of the best one. Without any, this step is left out so that the
  // cell survives.
  if (!request.yaws.empty())
    Multiply(cells, request.yaws, [](Cell& cell, float yaw) { cell.framing.yaw = yaw; });
  // Comes last so that the moments of one clip follow each other along a row.
  Multiply(cells, request.moments, [](Cell& cell, float moment) { cell.progress = moment; });
  return cells;
}

void PrintFigures(const std::vector<std::string>& names, std::size_t firstCell, int columns) {
  Bounds bounds;
  // One sum for each level of detail, over all models of the subject.
  int triangles[3]{};
  for (const std::string& name : names) {
    const Model& model = Model::Load(name);
    for (int level = 0; level < 3; ++level)
      triangles[level] += model.TriangleCount(static_cast<Detail>(level));
    // A model without extent adds its triangles but must not touch the common bounds.
    if (model.GetBounds().IsEmpty()) continue;
    bounds.Include(model.GetBounds().min);
    bounds.Include(model.GetBounds().max);
  }
  // Gives sizes of 0 when none of the models has any extent.
  if (bounds.IsEmpty()) bounds.Include(Vec3(0));
  // Rows and columns are counted from 1: cell 5 of a sheet with 4 columns is at row 2, column 2.
  fmt::print("row {} col {}  {:<32} triangles {}/{}/{}  size {:.2f} x {:.2f} x {:.2f}  lowest y {:.2f}\n",
             firstCell / columns + 1, firstCell % columns + 1, CLI::detail::join(names, "+"), triangles[0],
             triangles[1], triangles[2], bounds.Size().x, bounds.Size().y, bounds.Size().z, bounds.min.y);
}

/// As many whole subjects to a row as fit.
int UsualColumns(const Request& request, int subjects) {
  // With pictures of 256 pixels, 7 fit into 1800. Larger ones than that still get one column.
  const int fitting = std::max(1, kUsualSheetPixels / request.sheet.cellPixels);
  const int each = static_cast<int>(CellsOf({}, request, 0).size());
  // A subject too wide for one row is broken after each run of moments if there are several, or
  // else wherever the row is full.
  if (each > fitting) return request.moments.size() > 1 ? static_cast<int>(request.moments.size()) : fitting;
  // With 3 cells each and room for 7, two subjects fit and make 6 columns. A lone subject gets
  // just 3.
  return each * std::min(subjects, fitting / each);
}

/// A broken model is reported and left out, so that the others can still be seen.
bool Run(Request request) {
  Engine engine;
  if (!request.assets.empty()) Assets::SetFolder(request.assets);
  if (request.frames > 0) request.moments.clear();
  // Four frames give 0, 0.25, 0.5 and 0.75. The end is left out, since in a looping clip it would
  // repeat the start.
  for (int i = 0; i < request.frames; ++i) request.moments.push_back(static_cast<float>(i) / request.frames);
  std::vector<std::vector<std::string>> subjects;
  for (const std::string& subject : request.subjects)
    std::ranges::copy(Expand(subject), std::back_inserter(subjects));
  // Must be settled before the loop, because PrintFigures works out each place from it.
  if (request.sheet.columns == 0)
    request.sheet.columns = UsualColumns(request, static_cast<int>(subjects.size()));

  bool isSound = true;
  std::vector<Cell> cells;
  for (const std::vector<std::string>& names : subjects) {
    try {
      PrintFigures(names, cells.size(), request.sheet.columns);
      // The index of a subject's first cell serves as its group number, so each is framed by
      // itself. With the same scale all share group 0.
      const int frameGroup = request.isSameScale ? 0 : static_cast<int>(cells.size());
      // The cells are complete before any is copied, so a model that fails leaves no half-made
      // subject behind.
      std::ranges::copy(CellsOf(names, request, frameGroup), std::back_inserter(cells));
    } catch (const DataError& error) {
      fmt::print(stderr, "{}\n", error.what());
      isSound = false;
    }
  }
  // Without a single cell no window is opened and no file is written.
  if (cells.empty()) return false;
  // Opened only now, as the figures need no window but the drawing does.
  OpenWindow({.title = "model-viewer", .isOffscreen = true});
  DrawSheet(cells, request.sheet).SavePng(request.output);
  // The sheet is saved with what could be loaded, yet the result still reports the failure.
  return isSound;
}

}  // namespace
}  // namespace model_viewer

int main(int argc, char** argv) {
  CLI::App app("Draws models into a contact sheet, and prints where each is, its triangles and its size.");
  model_viewer::Request request;
  model_viewer::DeclareOptions(app, request);
  // Returns from main by itself after a wrong option or a call for help.
  CLI11_PARSE(app, argc, argv);
  // Catches what Run lets through, such as an unknown finish or folder, and turns it into a
  // message and exit code 1.
  try {
    return model_viewer::Run(request) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
