/*
 * Makes pixels from a recipe only when they are needed. A picture holds a paint function and a
 * render target only its size, and the lack of a paint function is what tells them apart.
 * `Storage` builds the GL side on first use.
 */
#include "engine/render/texture.h"

#include "engine/render/gl/texture_storage.h"

namespace engine {

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap, TextureWrap wrap) {
  return Painted([bitmap = std::move(bitmap)] { return bitmap; }, wrap);
}

std::shared_ptr<Texture> Texture::FromPng(std::string path, TextureWrap wrap) {
  return Painted([path = std::move(path)] { return Bitmap::LoadPng(path); }, wrap);
}

std::shared_ptr<Texture> Texture::Painted(std::function<Bitmap()> paint, TextureWrap wrap) {
  std::shared_ptr<Texture> texture(new Texture);
  texture->_paint = std::move(paint);
  texture->_wrap = wrap;
  return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
  std::shared_ptr<Texture> texture(new Texture);
  texture->_width = width;
  texture->_height = height;
  return texture;
}

int Texture::Width() const {
  Measure();
  return _width;
}

int Texture::Height() const {
  Measure();
  return _height;
}

void Texture::Measure() const {
  // The bitmap is dropped here, so a picture that is measured before it is drawn runs its recipe
  // twice.
  if (_width == 0 && _paint) Paint();
}

Bitmap Texture::Paint() const {
  Bitmap bitmap = _paint();
  _width = bitmap.width;
  _height = bitmap.height;
  return bitmap;
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  Storage().Bind();
}

gl::TextureStorage& Texture::Storage() const {
  // Storage that is no longer valid is rebuilt, so the recipe must stay repeatable.
  if (!_storage || !_storage->IsValid()) {
    _storage = IsRenderTarget() ? std::make_shared<gl::TextureStorage>(_width, _height)
                                : std::make_shared<gl::TextureStorage>(Paint(), _wrap, hasMipmaps);
  }
  return *_storage;
}

}  // namespace engine
