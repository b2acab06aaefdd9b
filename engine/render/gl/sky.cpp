#include "engine/render/gl/sky.h"

#include <random>

#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/gl/state.h"
#include "engine/render/render_world.h"

namespace engine::gl {
namespace {

constexpr int kCloudCount = 16;
constexpr float kDriftDegreesPerSecond = 0.25f;
/// The sky has its full colour from this many degrees above the horizon.
constexpr float kGradientHeight = 26;
/// Far enough out for the view to tell whether a cloud is in the picture.
constexpr float kRadius = 100;

/// The sky shader reads red as the way from horizon to zenith, and green as how white it is there.
std::uint32_t AddPoint(Mesh& mesh, float yaw, float elevation, float whiteness) {
  const float climb = 1 - std::pow(1 - Clamp01(elevation / kGradientHeight), 2.0f);
  return mesh.AddVertex(FromEuler({-elevation, yaw, 0}) * kForward * kRadius, kUp, {climb, whiteness, 0, 1});
}

Mesh MakeDome() {
  constexpr int kSides = 12;
  Mesh dome;
  for (const float elevation : {0.0f, 7.0f, 15.0f, kGradientHeight, 90.0f}) {
    for (int side = 0; side <= kSides; ++side) {
      const std::uint32_t point = AddPoint(dome, side * 360.0f / kSides, elevation, 0);
      if (side == 0 || elevation == 0) continue;
      const std::uint32_t below = point - kSides - 1;
      dome.AddTriangle(below - 1, point - 1, point);
      dome.AddTriangle(below - 1, point, below);
    }
  }
  return dome;
}

/// A round hump on a flat base, shaded from below. All sizes are in degrees.
void AddHump(Mesh& cloud, Vec2 base, float radius, float cloudHeight) {
  constexpr int kSides = 12;
  const auto add = [&](Vec2 offset) {
    const float height = std::max(offset.y + radius * 0.55f, 0.0f);
    return AddPoint(cloud, base.x + offset.x * 1.2f, base.y + height,
                    Lerp(0.72f, 1.05f, height / cloudHeight));
  };
  const std::uint32_t center = add(Vec2(0));
  for (int side = 0; side <= kSides; ++side) {
    const float angle = glm::radians(Lerp(-145.0f, 145.0f, static_cast<float>(side) / kSides));
    const std::uint32_t rim = add(Vec2(std::sin(angle), std::cos(angle)) * radius);
    if (side > 0) cloud.AddTriangle(center, rim - 1, rim);
  }
  cloud.AddTriangle(center, center + kSides + 1, center + 1);
}

Mesh MakeCloud(int index, std::minstd_rand& random) {
  const auto between = [&](float low, float high) {
    return std::uniform_real_distribution(low, high)(random);
  };
  const float yaw = (index + between(-0.3f, 0.3f)) * 360 / kCloudCount;
  const float elevation = index % 2 == 0 ? between(5, 9) : between(12, 21);
  const float size = between(1.1f, 1.5f) + elevation * 0.05f;
  Mesh cloud;
  for (const Vec2 hump : {Vec2(-2.3f, 0.55f), Vec2(2.1f, 0.6f), Vec2(-1.2f, 0.9f), Vec2(0.5f, 1.2f)}) {
    AddHump(cloud, {yaw + hump.x * size, elevation}, hump.y * size * between(0.85f, 1.15f), size * 1.8f);
  }
  return cloud;
}

}  // namespace

Sky::Sky() : _dome(MakeDome()) {
  std::minstd_rand random(7);
  for (int i = 0; i < kCloudCount; ++i) _clouds.push_back(MakeCloud(i, random));
}

void Sky::Draw(const View& view, const Environment& environment, float time) const {
  SetOpaqueState();
  glDepthMask(GL_FALSE);
  const Mat4 aroundEye = ComposeMatrix(view.position, FromYaw(time * kDriftDegreesPerSecond), Vec3(1));
  _program.Bind();
  _program.Set("uToClip", view.viewProjection * aroundEye);
  _program.Set("uHorizon", environment.horizon);
  _program.Set("uZenith", environment.zenith);
  _dome.Buffers().DrawAll();
  for (const Mesh& cloud : _clouds) {
    if (view.Sees(cloud.GetBounds().Transformed(aroundEye))) cloud.Buffers().DrawAll();
  }
}

}  // namespace engine::gl
