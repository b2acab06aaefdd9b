#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A colour in four bytes, as pixels and vertices hold it.
struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  constexpr Color32() = default;
  constexpr Color32(Color color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Color32&) const = default;

 private:
  static constexpr std::uint8_t Byte(float value) {
    return value >= 1 ? 255 : value > 0 ? static_cast<std::uint8_t>(value * 255 + 0.5f) : 0;
  }
};

/// Pixels in memory. Like the screen, it starts at the bottom left.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Color fill = kClear);
  /// Throws `DataError` when the file is missing or no PNG.
  static Bitmap LoadPng(const std::string& path);

  Color32& At(int x, int y) { return pixels[y * width + x]; }
  Color32 At(int x, int y) const { return pixels[y * width + x]; }
  /// Throws when the file cannot be written.
  void SavePng(const std::string& path) const;
};

/// A rectangle of whole pixels, from the bottom left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

}  // namespace engine
