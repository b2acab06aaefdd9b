#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/models/still.h"
#include "engine/ui/sprite.h"

namespace engine {

/// What an icon shows.
struct IconRecipe {
  /// They share the skeleton of the first.
  std::vector<DressedModel> models;
  Framing framing;
  /// A clip of the first model and a moment (0..1) in it; empty for the pose at rest.
  std::string clip;
  float progress = 0;
  /// The side of the picture, up to 512.
  int pixels = 128;
  /// Takes the first model's `BestYaw` in place of the framing's.
  bool isFromBestSide = false;
};

/// Pictures of models on a clear background, with a dark rim. Each is drawn into an atlas when it is first
/// shown; until then nothing is loaded. Reach it with `Use<Icons>()`.
class Icons {
 public:
  static constexpr DrawList::Group kRim{.outline = Color::Hex(0x2B2140), .outlineWidth = 0.018f};

  /// Only a few icons are drawn in one frame, and the rest appear in the next ones. A screenshot sets this to
  /// have them all at once.
  bool drawsAllAtOnce = false;

  Icons();

  Sprite Of(std::string model, Finish finish = Finish::None);
  /// The first recipe given for a name holds.
  Sprite Make(std::string name, IconRecipe recipe);

 private:
  struct Icon {
    IconRecipe recipe;
    TextureRegion region;
    bool isTried = false;
  };
  /// A texture that is filled with icons of one size.
  struct Page {
    std::shared_ptr<Texture> texture;
    int used = 0;
  };

  TextureRegion RegionOf(const std::string& name);
  TextureRegion Draw(const IconRecipe& recipe);

  std::map<std::string, Icon> _icons;
  std::map<int, std::vector<Page>> _pagesBySize;
  int _drawnThisFrame = 0;
};

}  // namespace engine
