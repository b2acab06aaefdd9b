/*
 * Gathers the meshes and quads of one picture in the order they are added, and draws nothing
 * itself. Meshes carry a copy of the current group, while quads lie in one flat vector that the
 * runs index by first and count.
 */
#include "engine/render/draw_list.h"

namespace engine {

Quad MakeQuad(Vec3 center, Vec3 right, Vec3 up, Color32 color, const Rect& uv) {
  return {{{center - right - up, uv.min, color},
           {center - right + up, {uv.min.x, uv.max.y}, color},
           {center + right + up, uv.max, color},
           {center + right - up, {uv.max.x, uv.min.y}, color}}};
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& matrix, const Material& material) {
  if (!mesh.indices.empty()) _meshes.push_back({&mesh, &material, matrix, _group});
}

void DrawList::AddQuad(const Quad& quad, const Material& material) {
  // The distance must match too, because a run is later sorted into the picture as a whole.
  const bool continuesRun = !_quadRuns.empty() && _quadRuns.back().material == &material &&
                            _quadRuns.back().distance == _group.distance;
  if (!continuesRun) _quadRuns.push_back({&material, static_cast<int>(_quads.size()), 0, _group.distance});
  ++_quadRuns.back().count;
  _quads.push_back(quad);
}

}  // namespace engine
