#pragma once

#include <GLES3/gl3.h>

#include "engine/core/ref.h"

/// Thin owners of OpenGL's objects, for the engine's own source files. They can be made only while there is a
/// window, and may safely outlive it.
namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

/// Owns one GL object.
class Object {
 public:
  explicit Object(Kind kind);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  GLuint Id() const { return _id; }
  /// False once the window that it was made for has gone.
  bool IsValid() const { return _context.IsAlive(); }

 private:
  Kind _kind;
  GLuint _id = 0;
  Lifeline _context;
};

}  // namespace engine::gl
