/*
 * Builds triangle meshes from sizes, profiles, paths and outlines. Vertices go in first, with
 * their normals, and AddFace then derives the winding from those normals and drops what has no
 * area, so the builders can list corners in either direction and let faces collapse. Revolve and
 * Tube add ring after ring and join each to the one before. Extrude and Puff first make their
 * outline counter-clockwise, because the outward normals and the triangulation depend on it.
 */
#include "engine/models/solids.h"

#include <array>
#include <numbers>
#include <numeric>

namespace engine::Solids {
namespace {

using Index = std::uint32_t;

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
/// The cosine of the sharpest bend that is still lit as one smooth surface.
constexpr float kSmoothBend = 0.45f;

/// Adds a convex face that shows on the side to which its vertices' normals point.
void AddFace(Mesh& mesh, std::initializer_list<Index> corners) {
  // A fan from the first corner, so the corners must follow one another around the face.
  const Index a = *corners.begin();
  for (auto corner = corners.begin() + 2; corner < corners.end(); ++corner) {
    const Index b = *(corner - 1), c = *corner;
    const Vec3 side = Cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    // Collapsed triangles are common here: at the poles of a ball, at sharp edges of a profile and
    // on boxes without a bevel.
    if (LengthSquared(side) < 1e-14f) continue;
    // Summing the three normals gives the side that they agree on, even where they differ at a
    // rounded edge.
    const bool isOutward = Dot(side, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) > 0;
    mesh.AddTriangle(a, isOutward ? b : c, isOutward ? c : b);
  }
}

/// Joins the last two rings of vertices.
void JoinRings(Mesh& mesh, Index segments) {
  // Needs two whole rings at the end of the mesh, which is why callers check that more than one
  // ring is there.
  const Index upper = mesh.positions.size() - segments, lower = upper - segments;
  for (Index i = 0; i < segments; ++i) {
    // The last segment joins back to the first vertex of the ring.
    const Index next = (i + 1) % segments;
    AddFace(mesh, {lower + i, lower + next, upper + next, upper + i});
  }
}

/// A face, not a corner, looks along +z: four segments make a square that lines up with the axes.
Vec2 AroundCircle(int step, int segments) {
  // The half step puts the first of four vertices at 45 degrees, so the flat sides face the axes.
  const float angle = kFullTurn * (step + 0.5f) / segments;
  return {std::sin(angle), std::cos(angle)};
}

// Twice the signed area of a triangle: positive when a, b, c run counter-clockwise, zero when they
// lie on a line.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
// Right of the direction of travel is outward on a counter-clockwise outline, and away from the
// axis on a profile that climbs: (1, 0) to (1, 1) gives (1, 0).
Vec2 RightOf(Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); }

/// The normal of one side of a bend: shared with the other side when the bend is slight.
Vec2 NormalAtBend(Vec2 own, Vec2 other) {
  // 0.45 is a bend of about 63 degrees, so the 60 degree corners of a hexagon look smooth and
  // those of a square stay sharp.
  return glm::dot(own, other) > kSmoothBend ? Normalized(own + other) : own;
}

void MakeCounterClockwise(std::vector<Vec2>& outline) {
  float area = 0;
  // Adds up a fan of signed triangles. Those outside a hollow cancel out, so the sign is right for
  // concave outlines too.
  for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::ranges::reverse(outline);
}

/// The outward normal of the side that begins at a corner.
Vec2 SideNormal(const std::vector<Vec2>& outline, std::size_t corner) {
  // The index wraps, so callers ask for the side before i as i + count - 1, which cannot drop
  // below zero.
  return RightOf(outline[corner % outline.size()], outline[(corner + 1) % outline.size()]);
}

/// Cuts ears off a counter-clockwise outline.
std::vector<std::array<Index, 3>> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<Index> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<Index, 3>> triangles;
  // Starts over after each cut, since a cut can turn its neighbours into ears. It ends with two
  // corners left, after n - 2 triangles, or when a full pass finds no ear.
  for (std::size_t i = 0; i < left.size() && left.size() > 2;) {
    const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    const auto liesInEar = [&](Index other) {
      const Vec2 p = outline[other];
      // Corners that share a place with one of the ear's own do not block it; those on its edge
      // do.
      return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    // A corner that bends inward cannot be an ear. A straight one can, and AddFace later drops its
    // empty triangle.
    if (Turn(a, b, c) < 0 || std::ranges::any_of(left, liesInEar)) {
      ++i;
      continue;
    }
    triangles.push_back(ear);
    left.erase(left.begin() + i);
    i = 0;
  }
  return triangles;
}

/// Corner `corner` (one bit for each axis) of a box has a vertex for each of its three faces.
Index BoxVertex(int corner, int axis) { return corner * 3 + axis; }

void AddBoxFaces(Mesh& mesh) {
  for (int corner = 0; corner < 8; ++corner) {
    // The small triangle that a bevel leaves where three faces meet.
    AddFace(mesh, {BoxVertex(corner, 0), BoxVertex(corner, 1), BoxVertex(corner, 2)});
    for (int axis = 0; axis < 3; ++axis) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3, along = corner | 1 << axis;
      // Each edge is met from both of its ends; taking it from the end whose bit is clear adds it
      // once, 12 in all.
      if (along != corner) {
        AddFace(mesh, {BoxVertex(corner, u), BoxVertex(corner, v), BoxVertex(along, v), BoxVertex(along, u)});
      }
      // Likewise a side is added from the one of its four corners that has both other bits clear,
      // which gives 6.
      if (corner & (1 << u | 1 << v)) continue;
      AddFace(mesh, {BoxVertex(corner, axis), BoxVertex(corner | 1 << u, axis),
                     BoxVertex(corner | 1 << u | 1 << v, axis), BoxVertex(corner | 1 << v, axis)});
    }
  }
}

}  // namespace

Mesh Box(Vec3 size, float bevel, Vec2 taper) {
  Mesh mesh;
  // The share by which x and z narrow from bottom to top; y keeps its place.
  const Vec3 half = size / 2.0f, shrink(1 - taper.x, 0, 1 - taper.y);
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 normal(0);
      normal[axis] = sign[axis];
      // Draws the corner in by the bevel, then moves it back out along its own face. With size 1
      // and bevel 0.1, the x face gets (0.5, 0.4, 0.4).
      const Vec3 position = sign * (half - bevel) + normal * bevel;
      // Tilts the normal with the taper: at size 1 and taper 0.5 a side moves in by 0.25 over a
      // height of 1, so its normal becomes (1, 0.25) before scaling.
      normal.y += half[axis] * shrink[axis] / size.y;
      // The factor falls from 1 at the bottom to the taper at the top.
      mesh.AddVertex(position * (1.0f - shrink * (position.y / size.y + 0.5f)), Normalized(normal));
    }
  }
  // Without a bevel the faces along the edges and at the corners have no area, and are left out.
  AddBoxFaces(mesh);
  return mesh;
}

Mesh Wedge(Vec3 size) {
  // The taper closes the top into a line at z = 0, which is then pushed to the far end. The
  // normals no longer fit after that, so Faceted works them out anew.
  Mesh mesh = Box(size, 0, Vec2(1, 0));
  for (Vec3& position : mesh.positions) {
    if (position.y > 0) position.z = size.z / 2;
  }
  return Faceted(mesh);
}

Mesh Revolve(std::span<const ProfilePoint> profile, int segments, Vec3 stretch) {
  Mesh mesh;
  for (const auto& [position, normal] : profile) {
    for (int i = 0; i < segments; ++i) {
      const Vec2 out = AroundCircle(i, segments);
      mesh.AddVertex(Vec3(out.x * position.x, position.y, out.y * position.x) * stretch,
                     Normalized(Vec3(out.x * normal.x, normal.y, out.y * normal.x) / stretch));
    }
    // The first ring has nothing to join. A ring on the axis shrinks to a point, and its quads
    // become triangles.
    if (std::ssize(mesh.positions) > segments) JoinRings(mesh, segments);
  }
  return mesh;
}

std::vector<ProfilePoint> Profile(std::span<const Vec2> points) {
  std::vector<ProfilePoint> profile;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 normal = RightOf(points[i], points[i + 1]);
    const Vec2 onward = i + 2 < points.size() ? RightOf(points[i + 1], points[i + 2]) : normal;
    // After a slight bend the start was already added, as the end of the step before, with a
    // shared normal. After a sharp one it is added again with its own: three points around a right
    // angle give four entries, in a straight line three.
    if (i == 0 || glm::dot(RightOf(points[i - 1], points[i]), normal) <= kSmoothBend)
      profile.push_back({points[i], normal});
    profile.push_back({points[i + 1], NormalAtBend(normal, onward)});
  }
  return profile;
}

Mesh Tube(std::span<const Vec4> path, int segments) {
  const std::size_t last = path.size() - 1;
  // The path needs at least two points. When its ends meet, the neighbours wrap around, so the
  // first and last rings face the same way.
  const bool isLoop = Distance(Vec3(path[0]), Vec3(path[last])) < 1e-4f;
  const auto tangentAt = [&](std::size_t i) {
    const Vec3 in = i > 0 ? path[i] - path[i - 1] : isLoop ? path[last] - path[last - 1] : Vec4(0);
    const Vec3 out = i < last ? path[i + 1] - path[i] : isLoop ? path[1] - path[0] : Vec4(0);
    // Both steps count equally, whatever their length, so a ring halves the angle of the bend. At
    // an open end the missing step adds nothing.
    return Normalized(Normalized(in) + Normalized(out));
  };
  Mesh mesh;
  // The up direction must not be parallel to the tangent, so a tube that starts along z takes the
  // other one.
  Quat frame = LookRotation(tangentAt(0), std::abs(tangentAt(0).z) > 0.9f ? kUp : kForward);
  const auto addRing = [&](Vec4 point, float outward) {
    for (int i = 0; i < segments; ++i) {
      // With `outward` 0 this is a ring around the path. Otherwise all its vertices share one
      // point, 0.7 of the radius beyond the end, and the normals look along the tube: a tip that
      // is shaded as if round.
      const Vec3 normal = frame * (outward == 0 ? Vec3(AroundCircle(i, segments), 0) : kForward * outward);
      mesh.AddVertex(Vec3(point) + normal * point.w * (outward == 0 ? 1 : 0.7f), normal);
    }
    if (std::ssize(mesh.positions) > segments) JoinRings(mesh, segments);
  };
  // The tip comes before the rings, as each ring is joined to the one added just before it.
  if (!isLoop) addRing(path[0], -1);
  for (std::size_t i = 0; i <= last; ++i) {
    // Each ring turns no more than it must, so the tube does not twist.
    frame = FromToRotation(frame * kForward, tangentAt(i)) * frame;
    addRing(path[i], 0);
  }
  if (!isLoop) addRing(path[last], 1);
  return mesh;
}

Mesh Extrude(std::vector<Vec2> outline, float depth) {
  MakeCounterClockwise(outline);
  Mesh mesh;
  // Cut once and used for both faces; AddFace turns the triangles around for the back.
  const auto triangles = Triangulate(outline);
  for (const float side : {1.0f, -1.0f}) {
    const Index first = mesh.positions.size();
    for (const Vec2 corner : outline) mesh.AddVertex({corner, side * depth / 2}, kForward * side);
    for (const auto& [a, b, c] : triangles) AddFace(mesh, {first + a, first + b, first + c});
  }
  const std::size_t count = outline.size();
  // Without depth there are no walls, just the two faces back to back.
  for (std::size_t i = 0; i < count && depth > 0; ++i) {
    const Vec2 from = outline[i], to = outline[(i + 1) % count], normal = SideNormal(outline, i);
    const Vec3 atFrom(NormalAtBend(normal, SideNormal(outline, i + count - 1)), 0);
    const Vec3 atTo(NormalAtBend(normal, SideNormal(outline, i + 1)), 0);
    // Walls get vertices of their own, because their normals look sideways while those of the
    // faces look along z.
    AddFace(mesh, {mesh.AddVertex({from, depth / 2}, atFrom), mesh.AddVertex({to, depth / 2}, atTo),
                   mesh.AddVertex({to, -depth / 2}, atTo), mesh.AddVertex({from, -depth / 2}, atFrom)});
  }
  return mesh;
}

Mesh Puff(std::vector<Vec2> outline, float depth) {
  MakeCounterClockwise(outline);
  const Index count = outline.size();
  // The mean of the corners, not the centre of the area, so closely spaced corners pull the peak
  // toward them.
  const Vec2 middle = std::accumulate(outline.begin(), outline.end(), Vec2(0)) / static_cast<float>(count);
  Mesh mesh;
  for (const float side : {1.0f, -1.0f}) {
    const Index peak = mesh.AddVertex({middle, side * depth / 2}, kForward * side);
    for (Index i = 0; i < count; ++i) {
      const Vec2 outward = Normalized(SideNormal(outline, i) + SideNormal(outline, i + count - 1));
      // The rim exists once for each half, with normals that lean halfway between outward and that
      // half's side.
      mesh.AddVertex({outline[i], 0}, Normalized(Vec3(outward, side)));
    }
    for (Index i = 0; i < count; ++i) AddFace(mesh, {peak, peak + 1 + i, peak + 1 + (i + 1) % count});
  }
  return mesh;
}

Vec3 FaceNormal(const Mesh& mesh, std::size_t firstIndex) {
  const auto corner = [&](int i) { return mesh.positions[mesh.indices[firstIndex + i]]; };
  // The edges are scaled to length 1 first, so that the cross product of a tiny triangle does not
  // vanish. The result follows the winding, not the vertices' normals.
  return Normalized(Cross(Normalized(corner(1) - corner(0)), Normalized(corner(2) - corner(0))));
}

Mesh Faceted(const Mesh& mesh) {
  Mesh faceted;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 normal = FaceNormal(mesh, i);
    // A triangle without area has no direction to be lit from, and is left out.
    if (normal == Vec3(0)) continue;
    for (const Index index : std::span(mesh.indices).subspan(i, 3)) {
      // Vertices are no longer shared, so each triangle can carry its one normal at all three
      // corners.
      faceted.indices.push_back(faceted.AddVertex(mesh.positions[index], normal));
    }
  }
  return faceted;
}

}  // namespace engine::Solids
