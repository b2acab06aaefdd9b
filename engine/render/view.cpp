/*
 * Works out a projection, a pixel scale and six clip planes from an eye's pose and lens. All are
 * fixed in the constructor, so a view that moves has to be built anew.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace engine {

View::View(Vec3 eyePosition, Quat eyeRotation, const Lens& lens, Vec2 pixels, LayerMask layers)
    : position(eyePosition),
      right(eyeRotation * kRight),
      up(eyeRotation * kUp),
      forward(eyeRotation * kForward),
      size(pixels),
      cullingMask(layers) {
  const Mat4 projection =
      glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), size.x / size.y, lens.nearClip, lens.farClip);
  const Quat undo = Inverse(eyeRotation);
  viewProjection = projection * ComposeMatrix(undo * -position, undo, Vec3(1));
  // At 60 degrees and 1080 pixels this is 1.732 * 540, so a unit at depth 1 covers about 935
  // pixels.
  _focalPixels = projection[1][1] * size.y / 2;

  const Mat4 rows = glm::transpose(viewProjection);
  // Clip space keeps each axis between -w and w, so these sums and differences are planes that
  // face inward.
  for (int axis = 0; axis < 3; ++axis) {
    _planes[2 * axis] = rows[3] + rows[axis];
    _planes[2 * axis + 1] = rows[3] - rows[axis];
  }
  // Unit normals make the plane tests yield true distances, which the radius needs.
  for (Vec4& plane : _planes) plane /= Length(Vec3(plane));
}

bool View::Sees(const Bounds& bounds) const {
  const Vec3 center = bounds.Center();
  const Vec3 reach = bounds.max - center;
  return std::ranges::all_of(_planes, [&](Vec4 plane) {
    return Dot(Vec3(plane), center) + plane.w >= -Dot(glm::abs(Vec3(plane)), reach);
  });
}

bool View::Sees(Vec3 center, float radius) const {
  return std::ranges::all_of(_planes,
                             [&](Vec4 plane) { return Dot(Vec3(plane), center) + plane.w >= -radius; });
}

std::optional<Vec2> View::WorldToScreen(Vec3 point) const {
  const float depth = DepthOf(point);
  if (depth <= 0) return std::nullopt;
  const Vec3 offset = point - position;
  return size / 2.0f + Vec2(Dot(offset, right), Dot(offset, up)) * PixelsPerUnit(depth);
}

Vec3 View::ScreenToWorld(Vec2 pixel, float depth) const {
  const Vec2 slope = (pixel - size / 2.0f) / _focalPixels;
  return position + (forward + right * slope.x + up * slope.y) * depth;
}

}  // namespace engine
