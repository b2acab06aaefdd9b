/*
 * Switches GL between the states that the passes draw in, and puts back what an interrupting
 * picture has changed. The opaque and translucent states share the depth range from 1/16 to 1, and
 * `DrawInFrontOfWorld` narrows it to 0 to 1/16, so what follows wins every depth test against the
 * world. That lasts until one of the two states is set again.
 */
#include "engine/render/gl/state.h"

namespace engine::gl {
namespace {

/// The share of the depth buffer's range that lies in front of the world.
constexpr float kFrontDepth = 1.0f / 16;

GLint Read(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

}  // namespace

void BeginPicture(GLuint framebuffer, Vec2 size, Color background) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
  // `glClear` obeys the scissor box and the depth mask, so either one left over from earlier
  // drawing would spoil the clearing.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // Blending leaves colours in the framebuffer already multiplied by their alpha, so the
  // background has to start that way: a red of 1 at alpha 0.5 is cleared to 0.5.
  const Color premultiplied = background * background.a;
  glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SetOpaqueState() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthRangef(kFrontDepth, 1);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  // Meshes wind their front faces clockwise, the opposite of GL's default.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
}

void SetTranslucentState() {
  glEnable(GL_DEPTH_TEST);
  glDepthRangef(kFrontDepth, 1);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  SetAdditive(false);
}

void DrawInFrontOfWorld() { glDepthRangef(0, kFrontDepth); }

void SetAdditive(bool isAdditive) {
  if (isAdditive) {
    // Adds light but keeps the alpha that is there. The other mode builds up coverage: 0.5 drawn
    // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void SetSwitch(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

SavedState::SavedState()
    : _blendFactors{Read(GL_BLEND_SRC_RGB), Read(GL_BLEND_DST_RGB), Read(GL_BLEND_SRC_ALPHA),
                    Read(GL_BLEND_DST_ALPHA)},
      _framebuffer(Read(GL_DRAW_FRAMEBUFFER_BINDING)),
      _program(Read(GL_CURRENT_PROGRAM)),
      _vertexArray(Read(GL_VERTEX_ARRAY_BINDING)),
      _arrayBuffer(Read(GL_ARRAY_BUFFER_BINDING)),
      _textureUnit(Read(GL_ACTIVE_TEXTURE)),
      _texture(Read(GL_TEXTURE_BINDING_2D)),
      _writesDepth(Read(GL_DEPTH_WRITEMASK)) {
  glGetIntegerv(GL_VIEWPORT, _viewport.data());
  for (std::size_t i = 0; i < kSwitches.size(); ++i) _switches[i] = glIsEnabled(kSwitches[i]);
}

SavedState::~SavedState() {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
  glUseProgram(_program);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _arrayBuffer);
  // The texture was read from the unit that was active then, so that unit has to be active again
  // before the binding.
  glActiveTexture(_textureUnit);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glDepthMask(_writesDepth);
  glBlendFuncSeparate(_blendFactors[0], _blendFactors[1], _blendFactors[2], _blendFactors[3]);
  for (std::size_t i = 0; i < kSwitches.size(); ++i) SetSwitch(kSwitches[i], _switches[i]);
}

}  // namespace engine::gl
