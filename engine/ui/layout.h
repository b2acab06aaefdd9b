#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

/// Screens as data: object trees built from `assets/ui/layouts/NAME.json`, which `docs/screens.md` describes.
/// A mistake in a file throws `DataError`.
namespace engine::Layout {

/// Builds the layout as a new child of `parent`, named as its root node says or else like the layout.
SceneObject& Build(std::string_view name, SceneObject& parent);
/// Makes `object` itself the layout's root node, keeping its name: for a template's root or a root canvas.
void Apply(std::string_view name, SceneObject& object);

}  // namespace engine::Layout
