#pragma once

#include <vector>

#include "engine/models/model_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/fwd.h"

namespace game {

// Each switches off the costly features of renderers as its tree is validated: of the one on its own object,
// or, for the managers, of all in the tree.

class OptimizeMesh : public Component {
  void OnValidate() override;

  Ref<MeshRenderer> meshRenderer;
};

class OptimizeMeshManager : public Component {
  void OnValidate() override;

  std::vector<Ref<MeshRenderer>> meshRenderers;
};

class OptimizeSkinMesh : public Component {
  void OnValidate() override;

  Ref<ModelRenderer> skinnedMeshRenderer;
};

class OptimizeSkinManager : public Component {
  void OnValidate() override;

  std::vector<Ref<ModelRenderer>> skinnedMeshRenderers;
};

}  // namespace game
