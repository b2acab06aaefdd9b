#pragma once

#include <memory>

#include "engine/render/drawable.h"

namespace engine {

/// Draws one rigid mesh at its object's pose.
class MeshRenderer : public Drawable {
 public:
  std::shared_ptr<const Mesh> mesh;
  /// Takes its place when it is small on the picture. Optional.
  std::shared_ptr<const Mesh> distantMesh;

  explicit MeshRenderer(std::shared_ptr<const Mesh> shown = nullptr,
                        std::shared_ptr<Material> material = nullptr);

  Bounds LocalBounds() const override { return mesh ? mesh->GetBounds() : Bounds(); }
  void Submit(DrawList& list, Detail detail) override;
};

}  // namespace engine
