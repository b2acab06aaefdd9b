#pragma once

#include <string>
#include <string_view>

#include "content/prelude.h"
#include "engine/animation/animator.h"
#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "game/fwd.h"

namespace content {

/// How a model stands on its parent.
struct Figure {
  float scale = 1;
  float height = 0;
  /// In the model's own units.
  float shadowRadius = 0;
  float drawDistance = 70;
};

/// Adds a child that shows a model and plays its animation.
Animator& AddFigure(SceneObject& parent, std::string_view model, const Figure& figure);

/// Gives a pickup its ring, and a trigger that the player touches on stepping onto that.
ProgressReward& AddPad(SceneObject& pickup, float diameter, Color color);

/// `size` is how tall the thing is that sparkles.
void AddSparkles(SceneObject& pickup, float size, Color tint);

/// Writes a name above a pickup, and under that in smaller letters what it is good for.
void AddCaption(SceneObject& pickup, float height, std::string name, Color color, std::string use);

}  // namespace content
