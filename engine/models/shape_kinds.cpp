/*
 * Turns the JSON of each kind of shape into a function that makes its mesh at a level of detail.
 * The readers check and copy the values at once, so a bad entry fails while it is read, and the
 * returned makers no longer touch the JSON. When called, a maker thins its counts, drops bevels or
 * smoothing as the detail falls, and hands the rest to Solids. ShapeKinds ties the names to the
 * readers.
 */
#include "engine/models/shape_kinds.h"

#include <array>

#include "engine/assets/json.h"
#include "engine/models/solids.h"

namespace engine {
namespace {

using Solids::ProfilePoint;

constexpr int kMostSegments = 64;

/// The count that is left of `full` at a level of detail: never less than `least`, unless it began so.
int Thinned(int full, Detail detail, int least) {
  // Indexed by the value of Detail. With `least` 5, a count of 12 becomes 12, 7 and 5, while a
  // count of 3 stays 3 because of the outer min.
  constexpr std::array kShare{1.0f, 0.6f, 0.4f};
  return std::min(full, std::max<int>(least, std::lround(full * kShare[static_cast<int>(detail)])));
}

int SegmentsAt(int full, Detail detail) {
  // A coarse round shape may end as a square: 8 segments fall to 4 at the least detail, but 12
  // stop at 5.
  return Thinned(full, detail, detail == Detail::Least && full < 10 ? 4 : 5);
}

int ReadSegments(const Json& entry, float diameter) {
  // Bigger shapes get more segments by default: 12 from a diameter of 0.9, 8 from 0.3, otherwise
  // 6.
  return ReadCount(entry, "segments", diameter >= 0.9f ? 12 : diameter >= 0.3f ? 8 : 6, 3, kMostSegments);
}

template <class V>
V ReadVector(const Json& json) {
  // A single number fills all components, so 0.5 means the same size along each axis.
  return json.IsNumber() ? V(json.As<float>()) : json.As<V>();
}

template <class V>
V ReadSize(const Json& json) {
  const V size = ReadVector<V>(json);
  // The vectors differ as soon as one component is below 1e-4. Solids divides by sizes, so zero
  // must not get through.
  if (glm::max(size, V(1e-4f)) != size) json.Fail("a size must be positive");
  return size;
}

/// A round shape may also give [diameter, height].
Vec3 ReadRoundSize(const Json& json) {
  // [0.4, 1] becomes (0.4, 1, 0.4); a single number or three go the usual way.
  if (!json.IsArray() || json.Items().size() != 2) return ReadSize<Vec3>(json);
  const Vec2 size = ReadSize<Vec2>(json);
  return {size.x, size.y, size.x};
}

template <class V>
std::vector<V> ReadPoints(const Json& json, std::size_t least) {
  const std::vector<V> points = json.AsList<V>();
  if (points.size() < least) json.Fail(fmt::format("needs at least {} points", least));
  // Two equal neighbours would leave a step without a direction, from which no normal or tangent
  // follows. The first and last point may coincide, which is how a tube closes.
  if (std::ranges::adjacent_find(points) != points.end()) json.Fail("repeats a point");
  return points;
}

/// Rounds a line by cutting each corner off, once for each level of `smooth` that the detail leaves.
template <class V>
std::vector<V> Smoothed(std::vector<V> points, int smooth, Detail detail, bool isClosed) {
  // Starting at the detail's value drops a pass for each level: `smooth` 2 gives two passes at
  // value 0, one at 1 and none at 2.
  for (int pass = static_cast<int>(detail); pass < smooth; ++pass) {
    std::vector<V> cut;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
      // The ends of an open line stay put, so a lathe keeps its full height and a tube its reach.
      if (!isClosed && (i == 0 || i == count - 1)) {
        cut.push_back(points[i]);
        continue;
      }
      // A corner gives way to two points, a quarter of the way to its neighbours. The one toward
      // the previous point goes first, to keep the order along the line. A closed line doubles its
      // points; an open one of 4 gets 6.
      cut.push_back(Lerp(points[i], points[(i + count - 1) % count], 0.25f));
      cut.push_back(Lerp(points[i], points[(i + 1) % count], 0.25f));
    }
    points = std::move(cut);
  }
  return points;
}

int ReadSmooth(const Json& entry) { return ReadCount(entry, "smooth", 0, 0, 3); }
// Counted from +x toward +y, so 90 degrees is the top.
Vec2 OnCircle(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

float ReadBevel(const Json& entry, Vec3 size) {
  // At half of the smallest side, opposite bevels meet in the middle; more would turn the shape
  // inside out.
  return std::clamp(entry.Get("bevel", 0.0f), 0.0f, std::min({size.x, size.y, size.z}) / 2);
}

/// A bevel that shapes the outline lasts one level longer than one that only softens the edges.
float BevelAt(float bevel, Vec3 size, Detail detail) {
  // On a cube of size 1, a bevel of 0.2 is broad and one of 0.1 is not.
  const bool isBroad = bevel > 0.15f * std::max({size.x, size.y, size.z});
  return detail <= (isBroad ? Detail::Reduced : Detail::Full) ? bevel : 0;
}

MeshMaker ReadBox(const Json& value, const Json& entry) {
  const Vec3 size = ReadSize<Vec3>(value);
  const Vec2 taper = entry.Has("taper") ? ReadVector<Vec2>(entry["taper"]) : Vec2(1);
  const float bevel = ReadBevel(entry, size);
  return [=](Detail detail) { return Solids::Box(size, BevelAt(bevel, size, detail), taper); };
}

MeshMaker ReadWedge(const Json& value, const Json&) {
  return [size = ReadSize<Vec3>(value)](Detail) { return Solids::Wedge(size); };
}

/// The part of a ball above a latitude, closed underneath, and fitted into its size.
MeshMaker ReadRound(const Json& value, const Json& entry, float fromLatitude) {
  const Vec3 size = ReadRoundSize(value);
  const int segments = ReadSegments(entry, std::max(size.x, size.z));
  const bool isBall = fromLatitude < 0;
  // By default 12 segments give a ball 6 rings and a dome 3.
  const int rings = ReadCount(entry, "rings", std::max(isBall ? 4 : 2, segments / (isBall ? 2 : 4)),
                              isBall ? 2 : 1, kMostSegments);
  return [=](Detail detail) {
    const int steps = Thinned(rings, detail, (isBall ? 3 : 2) - (detail == Detail::Least && segments < 10));
    // A dome's profile runs from 0 to 1 in height, so it is lowered by half to be centred. A
    // ball's runs from -1 to 1 already, which is why its height is halved below instead.
    const Vec2 sink(0, isBall ? 0 : 0.5f);
    std::vector<ProfilePoint> profile;
    // The flat underside, from the axis to the rim. The curve then begins at the same rim point
    // with a sideways normal, which makes the edge sharp.
    if (!isBall) profile = {{{0, -0.5f}, {0, -1}}, {{1, -0.5f}, {0, -1}}};
    for (int i = 0; i <= steps; ++i) {
      const Vec2 normal = OnCircle(Lerp(fromLatitude, 90.0f, static_cast<float>(i) / steps));
      // Rounding can leave the cosine at the pole slightly off zero, even negative; the pole must
      // lie on the axis.
      profile.push_back({Vec2(normal.x < 1e-4f ? 0 : normal.x, normal.y) - sink, normal});
    }
    return Solids::Revolve(profile, SegmentsAt(segments, detail), size * Vec3(0.5f, isBall ? 0.5f : 1, 0.5f));
  };
}

MeshMaker ReadBall(const Json& value, const Json& entry) { return ReadRound(value, entry, -90); }
MeshMaker ReadDome(const Json& value, const Json& entry) { return ReadRound(value, entry, 0); }

// Makes cylinders and cones alike: `taper` is the radius of the top as a share of that of the
// bottom, so 0 gives a point.
MeshMaker ReadTapered(const Json& value, const Json& entry, float taper) {
  const Vec3 size = ReadRoundSize(value);
  const int segments = ReadSegments(entry, std::max(size.x, size.z));
  const float fullBevel = ReadBevel(entry, size);
  return [=](Detail detail) {
    const float bevel = BevelAt(fullBevel, size, detail), y = size.y / 2;
    // A cone's head has no radius, so its bevel must shrink to nothing rather than cross the axis.
    const float foot = size.x / 2, head = foot * taper, headBevel = std::min(bevel, head);
    // Perpendicular to the slope: with height 1, foot 0.5 and head 0 the side runs along (-0.5,
    // 1), and (1, 0.5) is at right angles to it.
    const Vec2 side = Normalized(Vec2(size.y, foot - head)), down(0, -1), up(0, 1);
    // Without a bevel, the second and third points coincide but keep different normals, so the
    // edge stays sharp. With one, the light blends across it.
    const ProfilePoint profile[]{{{0, -y}, down},
                                 {{foot - bevel, -y}, down},
                                 {{foot, bevel - y}, side},
                                 {{head, y - headBevel}, side},
                                 {{head - headBevel, y}, up},
                                 {{0, y}, up}};
    // The radii come from size.x, so z is stretched to its own size afterwards.
    return Solids::Revolve(profile, SegmentsAt(segments, detail), Vec3(1, 1, size.z / size.x));
  };
}

MeshMaker ReadCylinder(const Json& value, const Json& entry) {
  return ReadTapered(value, entry, entry.Get("taper", 1.0f));
}
MeshMaker ReadCone(const Json& value, const Json& entry) { return ReadTapered(value, entry, 0); }

MeshMaker ReadLathe(const Json& value, const Json& entry) {
  const auto points = ReadPoints<Vec2>(value, 2);
  // The largest distance from the axis, doubled, serves as the diameter that sets the default.
  const int segments = ReadSegments(entry, 2 * std::ranges::max(points, {}, [](Vec2 p) { return p.x; }).x);
  return [=, smooth = ReadSmooth(entry)](Detail detail) {
    return Solids::Revolve(Solids::Profile(Smoothed(points, smooth, detail, false)),
                           SegmentsAt(segments, detail));
  };
}

MeshMaker ReadTube(const Json& value, const Json& entry) {
  const auto path = ReadPoints<Vec4>(value, 2);
  return
      [=, sides = ReadCount(entry, "sides", 5, 3, kMostSegments), smooth = ReadSmooth(entry)](Detail detail) {
        // Radii are smoothed along with positions. The ends do not move, so a path that closes
        // still closes.
        return Solids::Tube(Smoothed(path, smooth, detail, false), Thinned(sides, detail, 3));
      };
}

/// A tube along an ellipse that stands upright, or lies flat; a part of one is centred on its top or front.
MeshMaker ReadHoop(const Json& value, const Json& entry, float degrees, Vec3 up) {
  // The ellipse is the middle line of the tube: a width of 1 with a thickness of 0.2 spans 1.2 in
  // all.
  const Vec2 radii = ReadSize<Vec2>(value) / 2.0f;
  const float radius = ReadSize<float>(entry["thick"]) / 2;
  // About one segment for each 36 degrees: 10 for a full turn, 5 for a half.
  const int segments = ReadCount(entry, "segments", std::max<int>(3, degrees / 36), 2, kMostSegments);
  return [=, sides = ReadCount(entry, "sides", 4, 3, kMostSegments)](Detail detail) {
    // Nearly closed hoops keep more steps, as two or three would no longer look round.
    const int steps = Thinned(segments, detail, degrees > 270 ? 6 : 2);
    std::vector<Vec4> path;
    for (int i = 0; i <= steps; ++i) {
      // Spreads the angle evenly about 90 degrees: a half turn runs from 0 to 180. A full turn
      // ends where it began, so Tube joins it up without end caps.
      const Vec2 point = OnCircle(90 + degrees * (static_cast<float>(i) / steps - 0.5f)) * radii;
      path.emplace_back(kRight * point.x + up * point.y, radius);
    }
    return Solids::Tube(path, Thinned(sides, detail, 3));
  };
}

MeshMaker ReadTorus(const Json& value, const Json& entry) {
  return ReadHoop(value, entry, entry.Get("degrees", 360.0f), kForward);
}
MeshMaker ReadArc(const Json& value, const Json& entry) {
  return ReadHoop(value, entry, entry.Get("degrees", 180.0f), kUp);
}

MeshMaker ReadDisc(const Json& value, const Json& entry) {
  const Vec2 radii = ReadSize<Vec2>(value) / 2.0f;
  return [=, segments = ReadCount(entry, "segments", 8, 3, kMostSegments)](Detail detail) {
    Mesh mesh;
    const int corners = SegmentsAt(segments, detail);
    for (int i = 0; i < corners; ++i)
      mesh.AddVertex({OnCircle(90 + 360.0f * i / corners) * radii, 0}, kForward);
    // A fan from the first corner, with one side only, facing forward. The corners run
    // counter-clockwise as seen from there.
    for (int i = 2; i < corners; ++i) mesh.AddTriangle(0, i - 1, i);
    return mesh;
  };
}

MeshMaker ReadCutout(const std::vector<Vec2>& outline, const Json& entry) {
  if (entry.Has("depth") && entry.Has("puff")) entry.Fail("has both \"depth\" and \"puff\"");
  const float depth = entry.Get("depth", 0.0f), puff = entry.Get("puff", 0.0f);
  // The outline is captured by copy, since the callers pass a local list.
  return [=, smooth = ReadSmooth(entry)](Detail detail) {
    const std::vector<Vec2> points = Smoothed(outline, smooth, detail, true);
    // At the least detail a pillow becomes a flat sheet with a front and a back, as does an
    // outline with neither depth nor puff.
    if (detail == Detail::Least && puff > 0) return Solids::Extrude(points, 0);
    return puff > 0 ? Solids::Puff(points, puff) : Solids::Extrude(points, depth);
  };
}

MeshMaker ReadOutline(const Json& value, const Json& entry) {
  std::vector<Vec2> outline = ReadPoints<Vec2>(value, 3);
  if (entry.Get("symmetric", false)) {
    // Walks back from the last point, so the mirrored half continues the outline in order. Points
    // on x = 0 are their own mirror image and would repeat: (0, 1), (1, 0), (0, -1) gains just
    // (-1, 0).
    for (std::size_t i = outline.size(); i-- > 0;) {
      if (outline[i].x != 0) outline.push_back(outline[i] * Vec2(-1, 1));
    }
  }
  return ReadCutout(outline, entry);
}

MeshMaker ReadStar(const Json& value, const Json& entry) {
  const Vec2 radii = ReadSize<Vec2>(value) / 2.0f;
  const int corners = 2 * ReadCount(entry, "points", 5, 2, kMostSegments);
  std::vector<Vec2> outline;
  for (int i = 0; i < corners; ++i) {
    // Even corners are the tips, the first of them at the top; odd ones are drawn in to the share
    // `inner` of the radii.
    outline.push_back(OnCircle(90 + 360.0f * i / corners) * radii * (i % 2 ? entry.Get("inner", 0.5f) : 1));
  }
  return ReadCutout(outline, entry);
}

}  // namespace

int ReadCount(const Json& entry, std::string_view key, int fallback, int least, int most) {
  const int count = entry.Get(key, fallback);
  // Both limits are allowed. The fallback is checked like a given value, so it must lie within
  // them too.
  if (count < least || count > most) entry[key].Fail(fmt::format("must be from {} to {}", least, most));
  return count;
}

std::span<const ShapeKind> ShapeKinds() {
  // Built at the first call and kept, so the returned span stays valid. The options must match the
  // keys that the reader looks up; "flat" and "omit" are read by Shape for all kinds.
  static const ShapeKind kinds[]{
      {"box", {"bevel", "taper"}, ReadBox},
      {"wedge", {}, ReadWedge},
      {"ball", {"segments", "rings"}, ReadBall},
      {"dome", {"segments", "rings"}, ReadDome},
      {"cylinder", {"segments", "bevel", "taper"}, ReadCylinder},
      {"cone", {"segments", "bevel"}, ReadCone},
      {"lathe", {"segments", "smooth"}, ReadLathe},
      {"tube", {"sides", "smooth"}, ReadTube},
      {"torus", {"thick", "degrees", "segments", "sides"}, ReadTorus},
      {"arc", {"thick", "degrees", "segments", "sides"}, ReadArc},
      {"disc", {"segments"}, ReadDisc},
      {"outline", {"depth", "puff", "smooth", "symmetric"}, ReadOutline},
      {"star", {"depth", "puff", "smooth", "points", "inner"}, ReadStar},
  };
  return kinds;
}

}  // namespace engine
