#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

/// `Bubble` is clear in the middle and bright at the rim. `ArcRing` draws a ring on a sprite: a bare track
/// while "_Arc2" is 360, filled clockwise as that falls to 0.
NAMED_ENUM(Shading, std::uint8_t, Lit, Unlit, Bubble, ArcRing);
/// Recolours a lit mesh, except for its vertices with `kVertexKeepsColor`.
NAMED_ENUM(Finish, std::uint8_t, None, Golden, Diamond, Rainbow);
/// `Normal` is opaque until "_BaseColor" or a vertex says otherwise. `Translucent` also heeds the texture's
/// alpha.
NAMED_ENUM(Blend, std::uint8_t, Normal, Translucent, Additive);

/// How a surface looks. It is plain data: share one through a `shared_ptr`, or copy it.
class Material {
 public:
  /// The properties that the built-in shadings read. Colour and texture multiply the vertex colours.
  static constexpr std::string_view kBaseColor = "_BaseColor";
  static constexpr std::string_view kBaseMap = "_BaseMap";
  static constexpr std::string_view kArc = "_Arc2";

  Shading shading = Shading::Lit;
  Finish finish = Finish::None;
  Blend blend = Blend::Normal;
  bool isTwoSided = false;
  /// How often "_BaseMap" repeats, and by how many repeats a second it travels along its own axes.
  Vec2 tiling{1};
  Vec2 scroll{0};

  static std::shared_ptr<Material> Make(Shading shading = Shading::Lit, Color color = kWhite);
  static std::shared_ptr<Material> Make(Finish finish);

  /// A property that was never set reads as 0, white or null.
  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name = kBaseColor) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name = kBaseMap) const;
  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, Color color);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  /// Every colour property that has been set.
  const std::map<std::string, Color, std::less<>>& Colors() const { return _colors; }

 private:
  template <class T>
  using Properties = std::map<std::string, T, std::less<>>;

  Properties<float> _floats;
  Properties<Color> _colors;
  Properties<std::shared_ptr<Texture>> _textures;
};

}  // namespace engine
