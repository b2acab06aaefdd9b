#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"

/// The meshes that shapes are made of. Those with a size are centred on the origin.
namespace engine::Solids {

/// A point of a profile (distance from the y axis, height) and the way the surface faces there. Two in one
/// place make a sharp edge.
struct ProfilePoint {
  Vec2 position;
  Vec2 normal;
};

/// `taper` scales the top face in x and z.
Mesh Box(Vec3 size, float bevel, Vec2 taper);
/// A ramp that rises toward +z.
Mesh Wedge(Vec3 size);
/// Turns a profile about the y axis; `stretch` scales the result.
Mesh Revolve(std::span<const ProfilePoint> profile, int segments, Vec3 stretch = Vec3(1));
/// Gives points that run from the bottom to the top their normals: smooth at slight bends, sharp at corners.
std::vector<ProfilePoint> Profile(std::span<const Vec2> points);
/// Follows points (x, y, z, radius). Its ends are rounded, unless they meet.
Mesh Tube(std::span<const Vec4> path, int segments);
/// An outline in x and y, made thick along z.
Mesh Extrude(std::vector<Vec2> outline, float depth);
/// An outline that swells to a point on each side of its middle, like a pillow.
Mesh Puff(std::vector<Vec2> outline, float depth);

/// The same triangles, each lit as a flat face.
Mesh Faceted(const Mesh& mesh);
Vec3 FaceNormal(const Mesh& mesh, std::size_t firstIndex);

}  // namespace engine::Solids
