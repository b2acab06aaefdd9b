/*
 * Turns recipes into sprites whose pictures are drawn only on demand. Make just files the recipe
 * under its name; the sprite's provider later comes back through RegionOf, which keeps to a budget
 * per frame that the Input phase resets, and Draw packs the picture into a page shared by icons of
 * its size.
 */
#include "engine/models/icons.h"

#include "engine/core/frame_phases.h"
#include "engine/core/log.h"
#include "engine/core/systems.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr int kPagePixels = 512;
constexpr int kIconsPerFrame = 2;

}  // namespace

Icons::Icons() {
  Use<FramePhases>().Add(Phase::Input, [this] { _drawnThisFrame = 0; });
}

Sprite Icons::Of(std::string model, Finish finish) {
  const std::string name = finish == Finish::None ? model : fmt::format("{} ({})", model, finish);
  return Make(name, {.models = {{std::move(model), {Material::Make(finish)}}}, .isFromBestSide = true});
}

Sprite Icons::Make(std::string name, IconRecipe recipe) {
  _icons.try_emplace(name, std::move(recipe));
  return Sprite::FromProvider(name, [name] { return Use<Icons>().RegionOf(name); });
}

TextureRegion Icons::RegionOf(const std::string& name) {
  Icon& icon = _icons.at(name);
  if (!icon.isTried && (drawsAllAtOnce || _drawnThisFrame < kIconsPerFrame)) {
    // Set before drawing, so an icon whose drawing throws is not tried again and keeps its empty
    // region.
    icon.isTried = true;
    ++_drawnThisFrame;
    Guarded("the icon " + name, [&] { icon.region = Draw(icon.recipe); });
  }
  return icon.region;
}

TextureRegion Icons::Draw(const IconRecipe& recipe) {
  const int pixels = std::clamp(recipe.pixels, 1, kPagePixels);
  Still still(recipe.models, recipe.clip, recipe.progress);
  Framing framing = recipe.framing;
  if (recipe.isFromBestSide) framing.yaw = BestYaw(recipe.models.front().model);
  DrawList list(FitView(still.Points(), framing, pixels));
  list.BeginGroup(kRim);
  still.Submit(list);

  // At 128 pixels a row holds 512 / 128 = 4 cells and a page 16. At 200 it holds 2, and the strip
  // left over stays unused.
  const int perRow = kPagePixels / pixels;
  std::vector<Page>& pages = _pagesBySize[pixels];
  if (pages.empty() || pages.back().used == perRow * perRow) {
    pages.push_back({Texture::RenderTarget(kPagePixels, kPagePixels)});
  }
  Page& page = pages.back();
  // Cells fill row by row: with 4 to a row of 128 pixels, cell 6 lies at x = 2 * 128 and y = 1 *
  // 128.
  const PixelRect cell{page.used % perRow * pixels, page.used / perRow * pixels, pixels, pixels};
  ++page.used;
  Use<Renderer>().DrawIcon(*page.texture, cell, list);

  // Half a pixel in from each edge, so that smooth filtering never reaches a neighbour.
  const Vec2 corner(cell.x, cell.y);
  return {page.texture.get(),
          {(corner + 0.5f) / float{kPagePixels}, (corner + (pixels - 0.5f)) / float{kPagePixels}}};
}

}  // namespace engine
