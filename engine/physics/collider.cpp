/*
 * Builds from a collider's measures and its object's scale a PlacedShape for touch and ray tests,
 * and a triangle list for WorldTriangles. Both are about the centre with the scale already in
 * them, so only rotation and position remain to be added. Switching a collider on or off adds it
 * to, or removes it from, the PhysicsWorld set for its role. A change of measures drops the shape
 * kept there, which is made anew at the next catch-up.
 */
#include "engine/physics/collider.h"

#include <array>
#include <stdexcept>

#include "engine/core/systems.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

void AddQuad(std::vector<Vec3>& triangles, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  triangles.insert(triangles.end(), {a, b, c, a, c, d});
}

/// An upright prism over an outline that runs clockwise as seen from above.
std::vector<Vec3> Prism(std::span<const Vec3> outline, float height) {
  const Vec3 up = kUp * (height / 2);
  std::vector<Vec3> triangles;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec3 a = outline[i], b = outline[(i + 1) % outline.size()];
    AddQuad(triangles, a - up, b - up, b + up, a + up);
    // The caps are fans from corner 0, so the two edges that touch it add nothing. Four corners
    // give 8 side triangles and 2 for each cap. The lower cap swaps a and b to face down.
    if (i == 0 || i + 1 == outline.size()) continue;
    triangles.insert(triangles.end(), {outline[0] + up, a + up, b + up, outline[0] - up, b - up, a - up});
  }
  return triangles;
}

// The corners lie on the circle, 45 degrees apart, so the flat sides run inside it: their middles
// are at about 0.92 of the radius.
std::vector<Vec3> RoundPrism(float radius, float height) {
  std::array<Vec3, 8> outline;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    outline[i] = FromYaw(360.0f * i / outline.size()) * kForward * radius;
  }
  return Prism(outline, height);
}

std::vector<Vec3> Wedge(Vec3 size) {
  const Vec3 half = size / 2.0f;
  const Vec3 toeLeft = -half, heelLeft{-half.x, -half.y, half.z}, topLeft{-half.x, half.y, half.z};
  const Vec3 across = kRight * size.x;
  const Vec3 toeRight = toeLeft + across, heelRight = heelLeft + across, topRight = topLeft + across;
  std::vector<Vec3> triangles{toeLeft, heelLeft, topLeft, toeRight, topRight, heelRight};
  AddQuad(triangles, toeLeft, topLeft, topRight, toeRight);
  AddQuad(triangles, heelLeft, heelRight, topRight, topLeft);
  AddQuad(triangles, toeLeft, toeRight, heelRight, heelLeft);
  return triangles;
}

std::vector<Vec3> TrianglesOf(const Mesh& mesh) {
  std::vector<Vec3> triangles;
  for (const std::uint32_t index : mesh.indices) triangles.push_back(mesh.positions.at(index));
  return triangles;
}

float Largest(Vec3 scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

}  // namespace

Collider::Collider(Vec3 center, ColliderRole role) : _center(center), _role(role) {}

void Collider::SetCenter(Vec3 center) {
  _center = center;
  // Moving the centre leaves the object's pose version as it was, so only a dropped shape gets the
  // member placed again.
  Reshape();
}

std::vector<Vec3> Collider::WorldTriangles() const {
  const Pose& pose = Object().WorldPose();
  const Vec3 middle = pose.TransformPoint(_center);
  std::vector<Vec3> triangles = Triangles(pose.scale);
  // The corners are scaled already; TransformPoint would scale them twice.
  for (Vec3& corner : triangles) corner = middle + pose.rotation * corner;
  return triangles;
}

void Collider::OnEnable() { Use<PhysicsWorld>().SetOf(*this).Add(*this); }

void Collider::OnDisable() {
  Use<PhysicsWorld>().SetOf(*this).Remove(*this);
  // Exits wait for the next step, unless there will be nothing left to report by then.
  if (IsEnding()) Use<PhysicsWorld>().contacts.EndAllOf(*this);
}

// A collider that was switched off earlier may still have exits waiting for the next step, so they
// are reported now.
void Collider::OnDestroy() { Use<PhysicsWorld>().contacts.EndAllOf(*this); }

void Collider::Reshape() {
  // The set dereferences the member it finds without a check, so a collider outside it must not
  // get there. Such a collider gets its shape from the current measures once it is added.
  if (IsLive()) Use<PhysicsWorld>().SetOf(*this).Reshape(*this);
}

void BoxCollider::SetSize(Vec3 size) {
  _size = size;
  Reshape();
}

PlacedShape BoxCollider::MakeShape(Vec3 scale) const { return PlacedShape::Box(glm::abs(_size * scale)); }

std::vector<Vec3> BoxCollider::Triangles(Vec3 scale) const {
  // Without the absolute value, a mirrored axis would reverse the outline and turn the triangles
  // inside out.
  const Vec3 half = glm::abs(_size * scale) / 2.0f;
  const Vec3 outline[] = {
      {-half.x, 0, -half.z}, {-half.x, 0, half.z}, {half.x, 0, half.z}, {half.x, 0, -half.z}};
  return Prism(outline, 2 * half.y);
}

void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  Reshape();
}

PlacedShape SphereCollider::MakeShape(Vec3 scale) const {
  return PlacedShape::Sphere(_radius * Largest(scale));
}

std::vector<Vec3> SphereCollider::Triangles(Vec3 scale) const {
  const float radius = _radius * Largest(scale);
  return RoundPrism(radius, 2 * radius);
}

void CapsuleCollider::SetSize(float radius, float height) {
  _radius = radius;
  _height = height;
  Reshape();
}

float CapsuleCollider::ScaledRadius(Vec3 scale) const { return _radius * Largest(Flat(scale)); }

// The height never drops below two radii, so that both caps fit. Radius 0.5 and height 2 at scale
// (3, 1, 1) give radius 1.5 and height 3, a sphere.
float CapsuleCollider::ScaledHeight(Vec3 scale) const {
  return std::max(_height * std::abs(scale.y), 2 * ScaledRadius(scale));
}

PlacedShape CapsuleCollider::MakeShape(Vec3 scale) const {
  return PlacedShape::Capsule(ScaledRadius(scale), ScaledHeight(scale));
}

std::vector<Vec3> CapsuleCollider::Triangles(Vec3 scale) const {
  return RoundPrism(ScaledRadius(scale), ScaledHeight(scale));
}

MeshCollider::MeshCollider(const Mesh& mesh, MeshForm form) : MeshCollider(TrianglesOf(mesh), form) {}

MeshCollider::MeshCollider(std::vector<Vec3> triangles, MeshForm form)
    : Collider(Vec3(0), ColliderRole::Solid), _triangles(std::move(triangles)), _form(form) {
  if (_triangles.empty() || _triangles.size() % 3 != 0) {
    throw std::invalid_argument("a mesh collider needs whole triangles");
  }
}

PlacedShape MeshCollider::MakeShape(Vec3 scale) const {
  const std::vector<Vec3> triangles = Triangles(scale);
  return _form == MeshForm::Convex ? PlacedShape::Hull(triangles) : PlacedShape::Surface(triangles);
}

// Reversing the whole list flips the winding and keeps triangles together only because the
// constructor insists on whole ones: a b c d e f becomes f e d, c b a.
std::vector<Vec3> MeshCollider::Triangles(Vec3 scale) const {
  std::vector<Vec3> triangles = _triangles;
  for (Vec3& corner : triangles) corner *= scale;
  // Mirroring would turn the triangles inside out.
  if (scale.x * scale.y * scale.z < 0) std::ranges::reverse(triangles);
  return triangles;
}

RampCollider::RampCollider(Vec3 size, Vec3 center) : MeshCollider(Wedge(size), MeshForm::Convex) {
  SetCenter(center);
}

}  // namespace engine
