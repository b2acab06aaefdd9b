/*
 * Chooses cameras from the list in RenderWorld, which each camera joins when enabled and leaves
 * when disabled.
 */
#include "engine/render/camera.h"

#include "engine/core/systems.h"
#include "engine/platform/screen.h"
#include "engine/render/render_world.h"
#include "engine/scene/scene_object.h"

namespace engine {

Camera* Camera::Main() {
  for (Camera* camera : Use<RenderWorld>().Cameras()) {
    if (camera->isMain) return camera;
  }
  return nullptr;
}

Camera* Camera::OnScreen() {
  Camera* best = nullptr;
  for (Camera* camera : Use<RenderWorld>().Cameras()) {
    // With >= the later of two equals wins: priorities 0, 5, 5 give the third camera.
    if (!camera->target && (!best || camera->priority >= best->priority)) best = camera;
  }
  return best;
}

View Camera::GetView() const {
  // A camera that draws into a target takes the target's size, not the window's.
  const Vec2 size = target ? target->Size() : Use<Screen>().Size();
  return {Object().Position(), Object().Rotation(), lens, size, cullingMask};
}

void Camera::OnEnable() { Use<RenderWorld>()._cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Use<RenderWorld>()._cameras, this); }

}  // namespace engine
