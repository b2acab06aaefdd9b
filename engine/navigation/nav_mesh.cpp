/*
 * Answers where an agent can stand and how it gets from place to place, on a Detour mesh. As a
 * scene starts, the surface component gathers its solids and has them baked; the polygons
 * connected to the seed are then flagged, and the query filter passes over the rest. Locating a
 * point gives the place from which sliding, routing and the ground height proceed, and these three
 * need a baked mesh and a place of its current version. Clearing raises the version, by which
 * holders of places learn that theirs are void.
 */
#include "engine/navigation/nav_mesh.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include "engine/navigation/nav_baker.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// The one flag that the filter asks for. Polygons come from the baker with none, so until they are
// marked no filtered query finds anything.
constexpr unsigned short kReachable = 1;
constexpr int kSearchNodes = 8192;
// Bounds the waypoints of a route as well as its polygons. A longer way is cut short, not refused.
constexpr int kLongestCorridor = 512;
constexpr float kSeedReach = 5;
/// How far above and below the mesh the ground of a slope is looked for.
constexpr float kHeightError = 1;
/// Detour follows the edges of the mesh reliably only over short moves.
constexpr float kSlideStride = 1;

/// A chain of neighbouring polygons.
struct Corridor {
  // Left uninitialised: only the first `count` entries mean anything.
  std::array<dtPolyRef, kLongestCorridor> polygons;
  int count = 0;

  dtPolyRef Last() const { return count > 0 ? polygons[count - 1] : 0; }
};

}  // namespace

struct NavMesh::Baked {
  Baked(BakedGround baked, LayerMask layers) : ground(std::move(baked)), layers(layers) {
    query.init(ground.mesh.get(), kSearchNodes);
    filter.setIncludeFlags(kReachable);
  }

  /// The nearest polygon, or 0. Detour's own search finds none until they are flagged.
  dtPolyRef FindSeed(Vec3 point) const {
    // Everything is baked into one tile, so tile 0 holds all polygons. The cast picks the public
    // overload, as Detour keeps the non-const one private.
    const dtMeshTile* tile = std::as_const(*ground.mesh).getTile(0);
    dtPolyRef nearest = 0;
    float leastDistance = kSeedReach;
    for (int i = 0; i < tile->header->polyCount; ++i) {
      // A reference carries the polygon's index in its lowest bits, so adding to the tile's base
      // reference gives each polygon in turn.
      const dtPolyRef polygon = ground.mesh->getPolyRefBase(tile) + i;
      Vec3 closest;
      query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
      if (Distance(closest, point) >= leastDistance) continue;
      leastDistance = Distance(closest, point);
      nearest = polygon;
    }
    return nearest;
  }

  /// Flags a polygon and all that can be walked to from it.
  void MarkReachable(dtPolyRef seed) {
    // A flood fill with its own stack instead of recursion. A polygon may be pushed by several
    // neighbours; the flag doubles as the mark of a visit, which ends loops.
    for (std::vector<dtPolyRef> open{seed}; !open.empty();) {
      const dtPolyRef next = open.back();
      open.pop_back();
      const dtMeshTile* tile = nullptr;
      const dtPoly* polygon = nullptr;
      ground.mesh->getTileAndPolyByRefUnsafe(next, &tile, &polygon);
      if (polygon->flags == kReachable) continue;
      ground.mesh->setPolyFlags(next, kReachable);
      for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
        open.push_back(tile->links[link].ref);
      }
    }
  }

  /// The polygons under a straight line, as far as it gets. True if it gets all the way.
  bool Trace(NavPoint from, Vec3 to, Corridor& crossed) const {
    float fraction = 0;
    Vec3 normal;
    query.raycast(from.polygon, &from.position.x, &to.x, &filter, &fraction, &normal.x,
                  crossed.polygons.data(), &crossed.count, kLongestCorridor);
    // Detour reports a huge fraction when nothing is hit, and the share of the line covered
    // otherwise. A query that fails leaves the 0 and counts as blocked. Height plays no part in
    // the ray.
    return fraction > 0.99f;
  }

  std::vector<NavPoint> PullTight(NavPoint from, NavPoint to, const Corridor& corridor, int options) const {
    std::array<Vec3, kLongestCorridor> positions;
    std::array<dtPolyRef, kLongestCorridor> polygons;
    int count = 0;
    // Positions go to Detour as one run of floats, which relies on a Vec3 being three floats
    // without padding.
    query.findStraightPath(&from.position.x, &to.position.x, corridor.polygons.data(), corridor.count,
                           &positions[0].x, nullptr, polygons.data(), &count, kLongestCorridor, options);
    std::vector<NavPoint> waypoints(count);
    for (int i = 0; i < count; ++i)
      waypoints[i] = {positions[i], polygons[i] ? polygons[i] : corridor.Last()};
    return waypoints;
  }

  /// The search weighs polygons by their edges' middles, so its corridor may wander. This takes its start
  /// straight to the farthest corner in sight.
  void Straighten(NavPoint from, NavPoint to, Corridor& corridor) const {
    const std::vector<NavPoint> corners = PullTight(from, to, corridor, 0);
    Corridor shortcut;
    // Corner 0 is the start and corner 1 is already reached in a straight line, so neither could
    // shorten anything. Of five corners, 4, 3 and 2 are tried, the farthest first.
    for (int corner = static_cast<int>(corners.size()) - 1; corner > 1; --corner) {
      if (!Trace(from, corners[corner].position, shortcut)) continue;
      // Replaces the corridor's start, up to the farthest polygon it shares with the shortcut, by
      // the shortcut's polygons.
      corridor.count =
          dtMergeCorridorStartShortcut(corridor.polygons.data(), corridor.count, kLongestCorridor,
                                       shortcut.polygons.data(), shortcut.count);
      return;
    }
  }

  // Declared ahead of the query, which keeps a bare pointer to the mesh, so that the mesh is
  // destroyed after it.
  BakedGround ground;
  LayerMask layers;
  dtNavMeshQuery query;
  dtQueryFilter filter;
};

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::Bake(std::span<const Vec3> triangles, const NavMeshSettings& settings) {
  // The old mesh goes first and the new one is stored only when complete, so a bake that throws
  // leaves none.
  Clear();
  auto baked = std::make_unique<Baked>(BakeGround(triangles, settings), settings.layers);
  const dtPolyRef seed = baked->FindSeed(settings.seed);
  if (!seed) throw std::runtime_error("the navigation mesh has no ground at its seed");
  baked->MarkReachable(seed);
  _baked = std::move(baked);
}

void NavMesh::Clear() {
  _baked.reset();
  ++_version;
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float maxDistance) const {
  const std::optional<NavPoint> place = Locate(point, maxDistance);
  if (!place) return std::nullopt;
  return Vec3(place->position.x, GroundHeight(*place), place->position.z);
}

std::optional<NavPoint> NavMesh::Locate(Vec3 point, float maxDistance) const {
  if (!_baked) return std::nullopt;
  // Most points are on the mesh or close to it, and a small box is searched much faster.
  for (float reach = 1;; reach *= 4) {
    // For a limit of 10 the boxes reach 1, 4 and then 10, and the search ends there.
    const Vec3 extents(std::min(reach, maxDistance));
    NavPoint nearest;
    _baked->query.findNearestPoly(&point.x, &extents.x, &_baked->filter, &nearest.polygon,
                                  &nearest.position.x);
    // A box reaches farther at its corners than straight ahead. A hit 1.5 away in the first box
    // could hide a place 1.2 away outside it, so it is left for the next, larger box to settle.
    if (nearest.polygon && Distance(nearest.position, point) <= extents.x) return nearest;
    if (reach >= maxDistance) return std::nullopt;
  }
}

NavPoint NavMesh::Slide(NavPoint from, Vec3 displacement) const {
  // A shove of 2.5 becomes 3 strides of about 0.83. One without a flat part makes no stride and
  // returns the place unchanged.
  const float strides = std::ceil(Length(Flat(displacement)) / kSlideStride);
  for (int i = 0; i < strides; ++i) {
    const Vec3 start = from.position;
    const Vec3 end = start + Flat(displacement) / strides;
    Corridor crossed;
    _baked->query.moveAlongSurface(from.polygon, &start.x, &end.x, &_baked->filter, &from.position.x,
                                   crossed.polygons.data(), &crossed.count, kLongestCorridor);
    // A failed move reports no polygons, and the place then keeps the one it had.
    if (crossed.count > 0) from.polygon = crossed.Last();
    const Vec3 moved = from.position;
    // Moving along the surface does not correct the height, so the point is put back onto its
    // polygon before the next stride starts from it.
    _baked->query.closestPointOnPoly(from.polygon, &moved.x, &from.position.x, nullptr);
  }
  return from;
}

std::vector<NavPoint> NavMesh::FindRoute(NavPoint from, NavPoint to) const {
  Corridor corridor;
  // A clear line may still end on another storey.
  if (!_baked->Trace(from, to.position, corridor) || corridor.Last() != to.polygon) {
    _baked->query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &_baked->filter,
                           corridor.polygons.data(), &corridor.count, kLongestCorridor);
    _baked->Straighten(from, to, corridor);
  }
  // Asks for a waypoint at each polygon edge crossed, not just at bends, so that whoever follows
  // the route knows the polygon underfoot, on which the ground height depends.
  return _baked->PullTight(from, to, corridor, DT_STRAIGHTPATH_ALL_CROSSINGS);
}

float NavMesh::GroundHeight(NavPoint point) const {
  const std::vector<float>& levels = _baked->ground.levels;
  unsigned char area = 0;
  _baked->ground.mesh->getPolyArea(point.polygon, &area);
  // With levels 0 and 2, area 2 gives exactly 2 without a ray. The area of slopes lies beyond the
  // last level and falls through to the raycast.
  if (area > 0 && area <= levels.size()) return levels[area - 1];
  const std::optional<RayHit> ground =
      Physics::Raycast(point.position + kUp * kHeightError, -kUp, 2 * kHeightError, _baked->layers);
  // Where the ray meets nothing, the mesh's own height has to do.
  return ground ? ground->point.y : point.position.y;
}

void NavMeshSurface::OnCreate() {
  std::vector<Vec3> triangles;
  for (const Ref<Collider>& collider : Use<Scene>().FindAll<Collider>()) {
    if (collider->Role() != ColliderRole::Solid || !collider->IsEnabled()) continue;
    if (!collider->shapesNavigation || !settings.layers.Contains(collider->Object().Layer())) continue;
    // The triangles are copied in world space, so a collider that moves or is switched off later
    // leaves the mesh as it is.
    const std::vector<Vec3> own = collider->WorldTriangles();
    triangles.insert(triangles.end(), own.begin(), own.end());
  }
  Use<NavMesh>().Bake(triangles, settings);
}

void NavMeshSurface::OnDestroy() { Use<NavMesh>().Clear(); }

}  // namespace engine
