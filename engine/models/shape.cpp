/*
 * Reads a part's shape from its entry once, then builds its mesh as often as asked, at the wanted
 * detail. The maker runs first, then the omitted faces go, and flat shading comes last, since it
 * gives triangles vertices of their own. SurfaceFrame takes a finished mesh and finds where a line
 * from its middle leaves it.
 */
#include "engine/models/shape.h"

#include "engine/assets/json.h"
#include "engine/models/solids.h"

namespace engine {
namespace {

NAMED_ENUM(Side, std::uint8_t, left, right, bottom, top, back, front);

/// The cosine within which a face counts as looking toward a side.
constexpr float kLooksToward = 0.9f;

Vec3 DirectionOf(Side side) {
  // The sides come in pairs, the negative one first: top, at 3, gives axis 1 and +1. Reordering
  // Side would break this.
  Vec3 direction(0);
  direction[IndexOf(side) / 2] = IndexOf(side) % 2 ? 1 : -1;
  return direction;
}

/// The mesh without the faces that look in those directions, and without the vertices that no face uses.
Mesh Trimmed(const Mesh& mesh, const std::vector<Vec3>& omitted) {
  Mesh trimmed;
  std::vector<std::optional<std::uint32_t>> newIndex(mesh.positions.size());
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto isLookedAt = [&](Vec3 side) { return Dot(side, Solids::FaceNormal(mesh, i)) > kLooksToward; };
    if (std::ranges::any_of(omitted, isLookedAt)) continue;
    for (const std::uint32_t old : std::span(mesh.indices).subspan(i, 3)) {
      // A vertex is copied at its first use, so the kept triangles that shared it still do.
      if (!newIndex[old]) newIndex[old] = trimmed.AddVertex(mesh.positions[old], mesh.normals[old]);
      trimmed.indices.push_back(*newIndex[old]);
    }
  }
  return trimmed;
}

}  // namespace

Shape::Shape(const ShapeKind& kind, const Json& entry)
    : _make(kind.read(entry[kind.name], entry)), _isFaceted(entry.Get("flat", false)) {
  if (!entry.Has("omit")) return;
  for (const Side side : entry["omit"].AsList<Side>()) _omitted.push_back(DirectionOf(side));
}

Mesh Shape::Build(Detail detail) const {
  const Mesh mesh = Trimmed(_make(detail), _omitted);
  return _isFaceted ? Solids::Faceted(mesh) : mesh;
}

std::optional<Mat4> SurfaceFrame(const Mesh& mesh, Vec3 direction) {
  const Vec3 middle = mesh.GetBounds().Center();
  std::optional<Mat4> frame;
  // Starts just below zero, so that a flat mesh through its own middle still counts.
  float farthest = -1e-4f;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const std::uint32_t* corners = &mesh.indices[i];
    const Vec3 a = mesh.positions[corners[0]], b = mesh.positions[corners[1]], c = mesh.positions[corners[2]];
    const Vec3 side = Cross(b - a, c - a);
    // Skips faces that look away, stand edge-on or have no area, which keeps the divisor below
    // above zero.
    if (Dot(side, direction) <= 0) continue;
    const float distance = Dot(side, a - middle) / Dot(side, direction);
    const Vec3 point = middle + direction * distance;
    const Vec3 weights = Vec3(Dot(side, Cross(b - point, c - point)), Dot(side, Cross(c - point, a - point)),
                              Dot(side, Cross(a - point, b - point))) /
                         LengthSquared(side);
    // The slack lets a line through an edge between two triangles hit despite rounding.
    if (distance < farthest || std::min({weights.x, weights.y, weights.z}) < -1e-3f) continue;

    farthest = distance;
    Vec3 normal(0);
    for (int corner = 0; corner < 3; ++corner) normal += mesh.normals[corners[corner]] * weights[corner];
    normal = Normalized(normal);
    // Straight up or down, kUp would be parallel to the normal and leave the rotation undefined.
    const Vec3 up = std::abs(normal.y) > 0.999f ? kForward * -normal.y : kUp;
    frame = ComposeMatrix(point, LookRotation(normal, up), Vec3(1));
  }
  return frame;
}

}  // namespace engine
