#pragma once

#include <functional>
#include <string>

#include "engine/render/flat/texture_region.h"
#include "engine/scene/component.h"
#include "engine/text/text_block.h"

namespace engine {

/// An outlined label at its object's position that faces the camera and hides behind walls. It scales with
/// its object, stops growing when the camera comes close, and fades out toward the end of its range.
class WorldText final : public Component {
 public:
  /// UTF-8, with line breaks and colour tags. It is laid out when it is drawn.
  std::string text;
  Color color = kWhite;
  /// A square picture that stands before the text, or alone. It is asked for whenever the label is drawn.
  std::function<TextureRegion()> icon;
  /// The size is in world units. `align` says which point of the text lies on the object.
  TextStyle style{.size = 0.5f, .outline = 0.13f};
  /// From the camera, in world units.
  float range = 40;
  /// Shifts the label in the plane of the picture, in world units. Labels that share a position and differ in
  /// this stay neatly stacked from any angle and distance.
  Vec2 offset{0};
  /// For a sign: lies in its object's plane, to be read looking along the object's forward axis.
  bool facesCamera = true;

  WorldText() = default;
  WorldText(std::string shown, float size) : text(std::move(shown)) { style.size = size; }

 private:
  friend class WorldLabels;

  void OnEnable() override;
  void OnDisable() override;

  TextBlock _block;
  std::size_t _listIndex = 0;
};

}  // namespace engine
