#pragma once

#include <optional>

#include "engine/render/gl/object.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// A texture on the graphics card.
class TextureStorage {
 public:
  TextureStorage(const Bitmap& bitmap, TextureWrap wrap, bool hasMipmaps);
  /// A clear render target.
  TextureStorage(int width, int height);

  bool IsValid() const { return _texture.IsValid(); }
  void Bind() const { glBindTexture(GL_TEXTURE_2D, _texture.Id()); }
  /// Of a render target.
  GLuint Framebuffer() const { return _framebuffer.value().Id(); }
  /// Gives a render target a depth buffer, once. One that only receives copies does without.
  GLuint FramebufferWithDepth();

 private:
  void Allocate(const void* pixels, TextureWrap wrap, bool hasMipmaps);

  int _width;
  int _height;
  Object _texture{Kind::Texture};
  std::optional<Object> _framebuffer;
  std::optional<Object> _depth;
};

}  // namespace engine::gl
