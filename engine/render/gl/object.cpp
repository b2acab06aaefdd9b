/*
 * Creates and deletes GL objects by kind. The constructor notes the life of the current window,
 * and the destructor consults it before deleting.
 */
#include "engine/render/gl/object.h"

#include "engine/core/systems.h"
#include "engine/platform/window.h"

namespace engine::gl {

Object::Object(Kind kind) : _kind(kind), _context(Use<Window>().Life()) {
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &_id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
    case Kind::Texture: glGenTextures(1, &_id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_id); break;
    case Kind::Program: _id = glCreateProgram(); break;
  }
}

Object::~Object() {
  // Ids die with their context. After that there is nothing to free, and in a new context the same
  // number could belong to another object.
  if (!IsValid()) return;
  switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_id); break;
    case Kind::Texture: glDeleteTextures(1, &_id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_id); break;
    case Kind::Program: glDeleteProgram(_id); break;
  }
}

}  // namespace engine::gl
