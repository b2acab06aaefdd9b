#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

namespace gl {
class TextureStorage;
}

enum class TextureWrap { Clamp, Repeat };

/// A picture to draw with. It is only a recipe until it is first drawn, so it also exists without a window.
/// (0, 0) is its bottom left corner, and it is always filtered smoothly.
class Texture {
 public:
  static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap, TextureWrap wrap = TextureWrap::Clamp);
  static std::shared_ptr<Texture> FromPng(std::string path, TextureWrap wrap = TextureWrap::Clamp);
  /// `paint` runs when the pixels are first needed.
  static std::shared_ptr<Texture> Painted(std::function<Bitmap()> paint,
                                          TextureWrap wrap = TextureWrap::Clamp);
  /// Something for a camera or `Renderer::DrawIcon` to draw into. It starts out clear, and what is drawn into
  /// it has its colours multiplied by its alpha.
  static std::shared_ptr<Texture> RenderTarget(int width, int height);

  /// Keeps smaller copies, for a picture that is seen from afar or much reduced. Set it before the first
  /// draw.
  bool hasMipmaps = false;

  /// In pixels. Loads or paints the picture if that has not happened yet.
  int Width() const;
  int Height() const;
  Vec2 Size() const { return Vec2(Width(), Height()); }
  bool IsRenderTarget() const { return !_paint; }

  /// Only with a window.
  void Bind(int unit = 0) const;
  gl::TextureStorage& Storage() const;

 private:
  Texture() = default;
  void Measure() const;
  Bitmap Paint() const;

  std::function<Bitmap()> _paint;
  TextureWrap _wrap = TextureWrap::Clamp;
  mutable int _width = 0;
  mutable int _height = 0;
  mutable std::shared_ptr<gl::TextureStorage> _storage;
};

}  // namespace engine
