/*
 * Hands one mesh to the draw list at its object's pose; any detail below full takes the distant
 * mesh instead, if one is set.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/scene_object.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> shown, std::shared_ptr<Material> material)
    : mesh(std::move(shown)) {
  SetMaterial(std::move(material));
}

void MeshRenderer::Submit(DrawList& list, Detail detail) {
  const Mesh& shown = detail != Detail::Full && distantMesh ? *distantMesh : *mesh;
  list.AddMesh(shown, Object().WorldPose().Matrix(), MaterialToDraw());
}

}  // namespace engine
