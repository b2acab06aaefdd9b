/*
 * Creates a texture either from a bitmap or as an empty render target with its own framebuffer.
 * Both ways go through `Allocate`, which leaves the texture bound. Where a framebuffer is touched,
 * a `SavedState` puts the caller's bindings back on leaving the scope, so a target can be made in
 * the middle of another picture.
 */
#include "engine/render/gl/texture_storage.h"

#include "engine/render/gl/state.h"

namespace engine::gl {

TextureStorage::TextureStorage(const Bitmap& bitmap, TextureWrap wrap, bool hasMipmaps)
    : _width(bitmap.width), _height(bitmap.height) {
  Allocate(bitmap.pixels.data(), wrap, hasMipmaps);
}

TextureStorage::TextureStorage(int width, int height) : _width(width), _height(height) {
  const SavedState interrupted;
  Allocate(nullptr, TextureWrap::Clamp, false);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.emplace(Kind::Framebuffer).Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Id(), 0);
  // Storage allocated without pixels has undefined contents, so the target is cleared before
  // anyone can sample it.
  BeginPicture(Framebuffer(), Vec2(width, height), kClear);
}

GLuint TextureStorage::FramebufferWithDepth() {
  // Later calls skip all this and return the same framebuffer. The new depth starts undefined, and
  // `BeginPicture` is what clears it.
  if (!_depth) {
    const SavedState interrupted;
    glBindRenderbuffer(GL_RENDERBUFFER, _depth.emplace(Kind::Renderbuffer).Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, _width, _height);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth->Id());
  }
  return Framebuffer();
}

void TextureStorage::Allocate(const void* pixels, TextureWrap wrap, bool hasMipmaps) {
  Bind();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // The smaller copies are made from the image just uploaded, so this has to follow it.
  if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // Blending between two of the smaller copies would double the cost of each pixel on a software rasteriser.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

}  // namespace engine::gl
