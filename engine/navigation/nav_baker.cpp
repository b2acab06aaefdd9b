/*
 * Turns loose triangles into a Detour mesh of a single tile. The heights of flat ground are
 * collected first, because the area number given to each triangle while voxelising is an index
 * into them. Recast then narrows the voxels to the space an agent fits in, splits it into regions,
 * and outlines these as polygons for Detour. A baker serves one bake and holds the triangles,
 * bounds and levels that its stages share; a stage that fails throws, and the owning pointers free
 * what was built before it.
 */
#include "engine/navigation/nav_baker.h"

#include <stdexcept>
#include <string>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace engine {
namespace {

// Recast's highest area number, 63. Levels take 1 to 62 at most, and 0 stays for what cannot be
// walked on.
constexpr unsigned char kSlopeArea = RC_WALKABLE_AREA;
/// Heights closer than this are one level.
constexpr float kLevelTolerance = 0.005f;
/// In cells: how far an outline may stray from the true edge, and the least area worth keeping.
constexpr float kOutlineError = 1.1f;
// Both areas count cells: at a cell size of 0.3, 16 cells are 1.44 square units and 400 are 36.
// Changing the cell size therefore changes what is dropped or merged.
constexpr int kLeastRegionArea = 16;
constexpr int kMergeRegionArea = 400;
/// Paths are searched from edge to edge, and go astray over very long ones.
constexpr float kLongestEdge = 12;

// Recast's objects must go back through its own free functions, so each pointer carries the one
// that belongs to it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool hasSucceeded, const std::string& stage) {
  if (!hasSucceeded) throw std::runtime_error("the navigation mesh could not be baked: " + stage);
}

struct Triangle {
  Vec3 a, b, c;

  // The sign depends on the order of the corners: (0,0,0), (0,0,1), (1,0,0) give 1, and swapping
  // the last two gives -1. Only triangles wound the first way count as ground.
  float NormalY() const { return Normalized(Cross(b - a, c - a)).y; }
  float Top() const { return std::max({a.y, b.y, c.y}); }
  bool IsLevel() const { return Top() - std::min({a.y, b.y, c.y}) < kLevelTolerance; }
};

class Baker {
 public:
  Baker(std::span<const Vec3> corners, const NavMeshSettings& settings) : _settings(settings) {
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
      const Triangle triangle{corners[i], corners[i + 1], corners[i + 2]};
      // The underside of the ground is in nobody's way, and as costly as its top.
      if (triangle.NormalY() < -0.99f && triangle.Top() < settings.seed.y) continue;
      _triangles.push_back(triangle);
      for (const Vec3 corner : corners.subspan(i, 3)) _bounds.Include(corner);
    }
    // This comes before anything that uses the bounds, which mean nothing until a corner has been
    // included.
    Require(!_triangles.empty(), "there are no solids");
    FindLevels();
  }

  // The stages run from the innermost outward. Their results are temporaries that live to the end
  // of the whole expression, so the references passed on stay valid until Detour has its own copy.
  BakedGround Bake() { return {ToDetour(*Polygons(*OpenSpace(*Voxels()))), _levels}; }

 private:
  void FindLevels() {
    for (const Triangle& triangle : _triangles) {
      if (triangle.IsLevel() && triangle.NormalY() > 0) _levels.push_back(triangle.Top());
    }
    // Sorting brings near equals together for the next step: 0, 0.003 and 2 become 0 and 2. It
    // also means that the highest levels are the ones to go when there are too many.
    std::ranges::sort(_levels);
    const auto repeats =
        std::ranges::unique(_levels, [](float a, float b) { return b - a < kLevelTolerance; });
    _levels.erase(repeats.begin(), repeats.end());
    // Levels for which no number is left are treated like slopes.
    _levels.resize(std::min<std::size_t>(_levels.size(), kSlopeArea - 1));
  }

  /// Where surfaces nearly coincide Recast keeps the higher number, which is then the higher ground.
  unsigned char AreaOf(const Triangle& triangle) const {
    if (triangle.NormalY() < std::cos(glm::radians(_settings.maxSlope))) return RC_NULL_AREA;
    // The tolerance lets a triangle find the level it was merged into. With levels 0 and 2, a top
    // of 2.003 searches from 1.998, finds index 1 and gets area 2; searching from 2.003 would miss
    // it.
    const auto level = std::ranges::lower_bound(_levels, triangle.Top() - kLevelTolerance);
    return triangle.IsLevel() && level != _levels.end() ? 1 + (level - _levels.begin()) : kSlopeArea;
  }

  Owned<rcHeightfield> Voxels() {
    int width = 0, depth = 0;
    rcCalcGridSize(&_bounds.min.x, &_bounds.max.x, _settings.cellSize, &width, &depth);
    Owned<rcHeightfield> voxels(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&_context, *voxels, width, depth, &_bounds.min.x, &_bounds.max.x,
                                _settings.cellSize, _settings.cellHeight),
            "height field");
    for (const Triangle& t : _triangles) {
      // Triangles too steep to walk on are rasterised as well, since they still block the space.
      Require(rcRasterizeTriangle(&_context, &t.a.x, &t.b.x, &t.c.x, AreaOf(t), *voxels), "rasterising");
    }
    // This filter can make a low obstacle walkable again, so it runs before the headroom filter,
    // which then checks those spans too.
    rcFilterLowHangingWalkableObstacles(&_context, ClimbCells(), *voxels);
    rcFilterWalkableLowHeightSpans(&_context, HeightCells(), *voxels);
    return voxels;
  }

  Owned<rcCompactHeightfield> OpenSpace(rcHeightfield& voxels) {
    Owned<rcCompactHeightfield> space(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // The small deduction absorbs rounding: 0.6 / 0.3 may come out just above 2 and must not
    // become 3 cells. A radius of 0.7 gives 2.33 and does become 3.
    const int radiusCells = static_cast<int>(std::ceil(_settings.agentRadius / _settings.cellSize - 0.01f));
    Require(rcBuildCompactHeightfield(&_context, HeightCells(), ClimbCells(), voxels, *space), "open space");
    // Eroding changes which cells are walkable, and the distance field and then the regions are
    // built from that, so this order must stay.
    Require(rcErodeWalkableArea(&_context, radiusCells, *space), "eroding");
    Require(rcBuildDistanceField(&_context, *space), "distance field");
    Require(rcBuildRegions(&_context, *space, 0, kLeastRegionArea, kMergeRegionArea), "regions");
    return space;
  }

  Owned<rcPolyMesh> Polygons(rcCompactHeightfield& space) {
    Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const int edgeCells = static_cast<int>(kLongestEdge / _settings.cellSize);
    Require(rcBuildContours(&_context, space, kOutlineError, edgeCells, *outlines,
                            RC_CONTOUR_TESS_WALL_EDGES | RC_CONTOUR_TESS_AREA_EDGES),
            "outlines");
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Detour accepts no polygon with more corners than this constant.
    Require(rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *polygons), "polygons");
    return polygons;
  }

  std::shared_ptr<dtNavMesh> ToDetour(const rcPolyMesh& polygons) const {
    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = polygons.flags,
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .walkableHeight = _settings.agentHeight,
                                 .walkableRadius = _settings.agentRadius,
                                 .walkableClimb = _settings.agentClimb,
                                 .cs = polygons.cs,
                                 .ch = polygons.ch,
                                 .buildBvTree = true};
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "there is no ground to walk on");
    std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // The flag hands the data block over to the mesh, which frees it along with itself.
    Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)), "linking");
    return mesh;
  }

  // Rounding instead of cutting off keeps 0.4 / 0.1 at 4 cells even if the division lands just
  // below.
  int ClimbCells() const { return static_cast<int>(std::round(_settings.agentClimb / _settings.cellHeight)); }
  int HeightCells() const {
    return static_cast<int>(std::round(_settings.agentHeight / _settings.cellHeight));
  }

  // Only borrowed, so the settings must outlive the baker.
  const NavMeshSettings& _settings;
  rcContext _context{false};
  std::vector<Triangle> _triangles;
  std::vector<float> _levels;
  Bounds _bounds;
};

}  // namespace

BakedGround BakeGround(std::span<const Vec3> triangles, const NavMeshSettings& settings) {
  return Baker(triangles, settings).Bake();
}

}  // namespace engine
