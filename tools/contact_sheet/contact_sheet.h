#pragma once

#include <string>
#include <vector>

#include "engine/models/still.h"

namespace contact_sheet {

/// One picture of a sheet.
struct Cell {
  std::vector<engine::DressedModel> models;
  engine::Framing framing;
  engine::Detail detail = engine::Detail::Full;
  std::string clip;
  float progress = 0;
  /// Cells with the same number are framed together, so that their sizes and places can be compared.
  int frameGroup = 0;
  /// Written under the picture.
  std::string caption;
};

struct SheetOptions {
  int cellPixels = 256;
  int columns = 1;
  /// Draws them as icons are drawn: with a rim, and without the ground.
  bool isIconStyle = false;
};

/// Needs an engine with a window, and an empty scene.
engine::Bitmap DrawSheet(const std::vector<Cell>& cells, const SheetOptions& options);

}  // namespace contact_sheet
