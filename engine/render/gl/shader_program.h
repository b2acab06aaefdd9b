#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gl/object.h"

namespace engine::gl {

/// The program made of assets/shaders/NAME.vert and NAME.frag. The files leave out the version line and the
/// default precision, which is high, and give each attribute a `layout(location = N)`.
class ShaderProgram {
 public:
  /// Each of `defines` becomes a `#define`. Throws `DataError` when a file is missing or does not compile.
  explicit ShaderProgram(std::string_view name, const std::vector<std::string>& defines = {});

  void Bind() const { glUseProgram(_program.Id()); }

  /// These need the program bound. A uniform that it does not use is ignored.
  void Set(std::string_view uniform, int value) const;
  void Set(std::string_view uniform, float value) const;
  void Set(std::string_view uniform, Vec2 value) const;
  void Set(std::string_view uniform, Vec3 value) const;
  void Set(std::string_view uniform, Vec4 value) const;
  void Set(std::string_view uniform, Color value) const;
  void Set(std::string_view uniform, const Mat4& value) const;

 private:
  GLint Location(std::string_view uniform) const;

  Object _program{Kind::Program};
  std::vector<std::pair<std::string, GLint>> _locations;
};

}  // namespace engine::gl
