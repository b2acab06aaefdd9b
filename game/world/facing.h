#pragma once

#include "game/fwd.h"

namespace game {

/// Turns about the vertical only. A target that is nearly overhead turns nothing.
namespace TransformExtensions {

void LookAtFlat(SceneObject& self, const SceneObject* target);
/// Turns its back on the target.
void LookAtFlat2(SceneObject& self, const SceneObject* target);
/// One frame's worth of a turn, at `rotateSpeed` degrees a second.
void LookAtSmoothFlat(SceneObject& from, const SceneObject& to, float rotateSpeed);

}  // namespace TransformExtensions

}  // namespace game
