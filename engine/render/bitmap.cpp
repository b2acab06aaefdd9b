/*
 * Loads and saves bitmaps through the stb libraries, flipping the rows both ways because memory
 * starts at the bottom and files at the top.
 */
#include "engine/render/bitmap.h"

#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/assets/json.h"

namespace engine {
namespace {

// Both the channel count asked of stb and the size of a pixel, so its bytes can be viewed as
// Color32 directly.
constexpr int kChannels = sizeof(Color32);

/// Files start at the top.
Bitmap UpsideDown(const Color32* pixels, int width, int height) {
  Bitmap turned(width, height);
  // With a height of 3, row 0 goes to row 2 and row 1 stays.
  for (int y = 0; y < height; ++y) std::copy_n(pixels + y * width, width, &turned.At(0, height - 1 - y));
  return turned;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), pixels(width * height, fill) {}

Bitmap Bitmap::LoadPng(const std::string& path) {
  int width = 0, height = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
      stbi_load(path.c_str(), &width, &height, nullptr, kChannels), stbi_image_free);
  if (!bytes) throw DataError(path + ": cannot be read as a picture");
  return UpsideDown(reinterpret_cast<const Color32*>(bytes.get()), width, height);
}

void Bitmap::SavePng(const std::string& path) const {
  const Bitmap rows = UpsideDown(pixels.data(), width, height);
  if (!stbi_write_png(path.c_str(), width, height, kChannels, rows.pixels.data(), 0)) {
    throw std::runtime_error(path + ": cannot be written");
  }
}

}  // namespace engine
