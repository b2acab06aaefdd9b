/*
 * Keeps each live outline listed in the `RenderWorld`, in the order of being enabled.
 */
#include "engine/render/outline.h"

#include "engine/core/systems.h"
#include "engine/render/render_world.h"

namespace engine {

void Outline::OnEnable() { Use<RenderWorld>()._outlines.push_back(this); }

void Outline::OnDisable() { std::erase(Use<RenderWorld>()._outlines, this); }

}  // namespace engine
