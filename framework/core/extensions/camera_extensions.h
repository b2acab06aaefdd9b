#pragma once

#include "engine/render/camera.h"
#include "framework/framework.h"

/// For a camera that looks along z. `depth` is the distance from it, in world units.
namespace framework::CameraExtensions {

/// In pixels.
inline Vec2 ScreenSize(const Camera& camera) { return camera.GetView().size; }
inline Rect ScreenRect(const Camera& camera) { return {Vec2(0), ScreenSize(camera)}; }

inline float PixelsToUnits(const Camera& camera, float pixels, float depth) {
  return pixels / camera.GetView().PixelsPerUnit(depth);
}

/// The place in the world at a fraction of the screen: (0, 0.5) is the middle of its left edge.
inline Vec3 EdgePosition(const Camera& camera, Vec2 fraction, float depth) {
  return camera.ScreenToWorld(fraction * ScreenSize(camera), depth);
}

/// The x and y of all that is in view.
inline Rect WorldRect(const Camera& camera, float depth) {
  return {EdgePosition(camera, Vec2(0), depth), EdgePosition(camera, Vec2(1), depth)};
}
inline Vec2 WorldSize(const Camera& camera, float depth) { return WorldRect(camera, depth).Size(); }

}  // namespace framework::CameraExtensions

namespace framework::CameraTools {

/// What the camera sees of the plane z = 0. Empty without a camera.
inline Rect GetScreenRect(const Camera* camera = Camera::Main()) {
  return camera ? CameraExtensions::WorldRect(*camera, camera->GetView().DepthOf(Vec3(0))) : Rect();
}

}  // namespace framework::CameraTools
