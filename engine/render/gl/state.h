#pragma once

#include <array>

#include <GLES3/gl3.h>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine::gl {

/// Binds a framebuffer, whole, and clears its colour and depth. The window's is 0.
void BeginPicture(GLuint framebuffer, Vec2 size, Color background);

/// Tests and writes depth, culls back faces, and does not blend.
void SetOpaqueState();
/// Tests depth without writing it, culls nothing, and blends by straight alpha.
void SetTranslucentState();
/// Moves what follows into the nearest slice of depth, which the two states above keep clear of.
void DrawInFrontOfWorld();
void SetAdditive(bool isAdditive);
void SetSwitch(GLenum capability, bool isOn);

/// Puts back, as it ends, whatever drawing another picture may have changed.
class SavedState {
 public:
  SavedState();
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;
  ~SavedState();

 private:
  static constexpr std::array<GLenum, 4> kSwitches{GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST};

  std::array<bool, kSwitches.size()> _switches;
  std::array<GLint, 4> _viewport;
  std::array<GLint, 4> _blendFactors;
  GLint _framebuffer, _program, _vertexArray, _arrayBuffer, _textureUnit, _texture, _writesDepth;
};

}  // namespace engine::gl
