/*
 * Builds a GL program from a pair of asset files and sets its uniforms by name. The constructor
 * does all the work that can fail: it compiles both stages, links them, and throws the log's first
 * line if a step goes wrong. It then lists the active uniforms with their locations, so that the
 * setters search that list and do not ask the driver again.
 */
#include "engine/render/gl/shader_program.h"

#include <array>

#include "engine/assets/assets.h"

namespace engine::gl {
namespace {

/// Throws the first line of a shader's or a program's log.
[[noreturn]] void ThrowLog(const std::string& file, GLuint id, decltype(glGetShaderInfoLog) getLog) {
  // A longer log is cut to fit, which does no harm as long as its first line fits. Where there is
  // no line break, `find` gives `npos` and the whole text is kept.
  std::array<char, 512> log{};
  getLog(id, log.size(), nullptr, log.data());
  const std::string text = log.data();
  throw DataError(file + ": " + text.substr(0, text.find('\n')));
}

void AttachShader(GLuint program, GLenum stage, const std::string& file,
                  const std::vector<std::string>& defines) {
  std::string source = "#version 300 es\nprecision highp float;\n";
  for (const std::string& define : defines) source += "#define " + define + '\n';
  source += "#line 1\n" + Assets::ReadText(file);

  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // It lasts for as long as it is attached.
  glDeleteShader(shader);

  // The shader can still be asked for its status and log here, since the deletion waits until it
  // is detached.
  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (!isCompiled) ThrowLog(file, shader, glGetShaderInfoLog);
}

/// A linked program has no more use for its shaders, and the driver's parsed copies go with them.
void DetachShaders(GLuint program) {
  std::array<GLuint, 2> shaders{};
  glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
  for (const GLuint shader : shaders) glDetachShader(program, shader);
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, const std::vector<std::string>& defines) {
  const GLuint program = _program.Id();
  const std::string stem = "shaders/" + std::string(name);
  AttachShader(program, GL_VERTEX_SHADER, stem + ".vert", defines);
  AttachShader(program, GL_FRAGMENT_SHADER, stem + ".frag", defines);
  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) ThrowLog(stem, program, glGetProgramInfoLog);
  DetachShaders(program);
  // The compiler's tables take megabytes, and the next program only some 5 ms to make them again.
  glReleaseShaderCompiler();

  GLint uniformCount = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniformCount);
  for (GLint i = 0; i < uniformCount; ++i) {
    // Holds names of up to 63 characters and the terminator. GL lists an array as "name[0]", and
    // `Location` compares whole names, so it must be asked for in that form.
    std::array<char, 64> uniform{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, uniform.size(), nullptr, &size, &type, uniform.data());
    _locations.emplace_back(uniform.data(), glGetUniformLocation(program, uniform.data()));
  }
}

GLint ShaderProgram::Location(std::string_view uniform) const {
  for (const auto& [name, location] : _locations) {
    if (name == uniform) return location;
  }
  // GL ignores a value set at location -1, so callers may set uniforms that this variant of the
  // shader has dropped.
  return -1;
}

void ShaderProgram::Set(std::string_view uniform, int value) const { glUniform1i(Location(uniform), value); }

void ShaderProgram::Set(std::string_view uniform, float value) const {
  glUniform1f(Location(uniform), value);
}

void ShaderProgram::Set(std::string_view uniform, Vec2 value) const {
  glUniform2fv(Location(uniform), 1, &value.x);
}

void ShaderProgram::Set(std::string_view uniform, Vec3 value) const {
  glUniform3fv(Location(uniform), 1, &value.x);
}

void ShaderProgram::Set(std::string_view uniform, Vec4 value) const {
  glUniform4fv(Location(uniform), 1, &value.x);
}

void ShaderProgram::Set(std::string_view uniform, Color value) const {
  Set(uniform, Vec4(value.r, value.g, value.b, value.a));
}

// The matrix goes over as 16 floats in a row, column after column, which is the order GL expects
// without transposing.
void ShaderProgram::Set(std::string_view uniform, const Mat4& value) const {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine::gl
