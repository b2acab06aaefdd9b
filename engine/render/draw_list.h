#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace engine {

/// A corner of a quad that is made anew for each picture, in world space.
struct QuadVertex {
  Vec3 position;
  Vec2 uv;
  Color32 color;
};

/// Bottom left, top left, top right, bottom right.
using Quad = std::array<QuadVertex, 4>;

/// The quad that reaches from its centre by `right` and `up` either way, and shows that part of its texture.
Quad MakeQuad(Vec3 center, Vec3 right, Vec3 up, Color32 color, const Rect& uv = {Vec2(0), Vec2(1)});

/// Everything that goes into one picture. It keeps pointers: meshes and materials must last until it is
/// drawn.
class DrawList {
 public:
  /// What all pieces of one drawable have in common.
  struct Group {
    /// From the eye. It decides the order of drawing.
    float distance = 0;
    /// The height of its feet, toward which a lit mesh darkens.
    float baseHeight = 0;
    std::optional<Color> outline;
    /// As a share of the picture's height.
    float outlineWidth = 4.0f / 720;
  };
  struct MeshItem {
    const Mesh* mesh;
    const Material* material;
    Mat4 matrix;
    Group group;
  };
  struct QuadRun {
    const Material* material;
    int first;
    int count;
    float distance;
  };

  explicit DrawList(const View& view) : _view(view) {}

  const View& GetView() const { return _view; }
  /// Holds for everything that is added from here on.
  void BeginGroup(const Group& group) { _group = group; }
  /// `matrix` takes the mesh into the world. It may scale unevenly, but not mirror.
  void AddMesh(const Mesh& mesh, const Mat4& matrix, const Material& material);
  /// Quads are unlit, two-sided and translucent. Those in a row with one material take one draw call.
  void AddQuad(const Quad& quad, const Material& material);

  const std::vector<MeshItem>& Meshes() const { return _meshes; }
  const std::vector<QuadRun>& QuadRuns() const { return _quadRuns; }
  const std::vector<Quad>& Quads() const { return _quads; }

 private:
  View _view;
  Group _group;
  std::vector<MeshItem> _meshes;
  std::vector<QuadRun> _quadRuns;
  std::vector<Quad> _quads;
};

}  // namespace engine
