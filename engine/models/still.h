#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/models/model_skin.h"

namespace engine {

/// A model with the materials that it is shown in.
struct DressedModel {
  std::string model;
  MaterialList materials;
};

/// From where a still is seen, and how much of it.
struct Framing {
  /// Degrees round from the front, toward the side that shows on the left; and down from above.
  float yaw = -28;
  float pitch = 14;
  /// The share of its height that shows, from the top: about 0.55 for head and shoulders.
  float topShare = 1;
  /// The share of the picture that stays free on each side.
  float margin = 0.06f;
};

/// The yaw from which a model is easiest to recognise. A long one asks to be seen more from the side.
float BestYaw(std::string_view model);

/// Models held in one pose outside any scene, to have their picture taken.
class Still {
 public:
  /// The first model gives the skeleton and the clip, of which `progress` (0..1) is the moment; an empty name
  /// leaves it at rest.
  explicit Still(std::vector<DressedModel> models, std::string_view clip = "", float progress = 0);

  /// The list is good for as long as this still is.
  void Submit(DrawList& list, Detail detail = Detail::Full);
  /// Every vertex where it stands.
  std::vector<Vec3> Points();

 private:
  std::vector<DressedModel> _models;
  std::vector<ModelSkin> _skins;
  std::vector<Mat4> _joints;
};

/// The view in which the points fill a square picture of that many pixels.
View FitView(std::span<const Vec3> points, const Framing& framing, int pixels);

}  // namespace engine
