#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/models/model.h"

namespace engine {

/// One material for each slot. A slot without one takes the first.
using MaterialList = std::vector<std::shared_ptr<Material>>;

/// A model as one wearer shows it: in its colours, on its skeleton. It holds the meshes that it has drawn.
class ModelSkin {
 public:
  explicit ModelSkin(const Model& model) : _model(&model), _colors(model.SlotCount()) {}

  const Model& GetModel() const { return *_model; }
  /// Matches joints by name. One that the skeleton lacks moves with its nearest ancestor that it has.
  void Bind(const Skeleton& skeleton);
  /// `joints` is a pose of the bound skeleton, or empty for the model at rest.
  void Submit(DrawList& list, Detail detail, const Mat4& world, std::span<const Mat4> joints,
              const MaterialList& materials);

 private:
  struct Binding {
    int joint;
    Vec3 pivot;
  };

  const Model* _model;
  std::vector<Binding> _bindings;
  std::vector<Palette> _colors;
  std::array<std::shared_ptr<const std::vector<JointMesh>>, 3> _meshesByDetail;
};

}  // namespace engine
