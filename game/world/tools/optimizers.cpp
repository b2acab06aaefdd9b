/*
 * Writes cheaper drawing settings into mesh and skinned renderers. On validation each component
 * looks its renderers up afresh, keeps them in its field, and passes them to the Optimize overload
 * of their type. Both overloads share the switches for shadows and probes.
 */
#include "game/world/tools/optimizers.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace game {
namespace {

void SwitchOffLighting(Drawable& renderer) {
  renderer.castsShadow = false;
  renderer.options.usesLightProbes = false;
  renderer.options.usesReflectionProbes = false;
}

void Optimize(const Ref<MeshRenderer>& renderer) {
  // An object without such a renderer ends here, with a warning and nothing changed.
  if (!renderer) return Log::Warning("MeshRenderer is not assigned.");
  SwitchOffLighting(*renderer);
  renderer->options.motionVectors = MotionVectors::ForceNoMotion;
}

void Optimize(const Ref<ModelRenderer>& renderer) {
  if (!renderer) return Log::Warning("SkinnedMeshRenderer is not assigned.");
  SwitchOffLighting(*renderer);
  renderer->options.bonesPerVertex = 1;
  renderer->options.hasSkinnedMotionVectors = false;
  renderer->options.allowsDynamicOcclusion = false;
}

}  // namespace

void OptimizeMesh::OnValidate() {
  meshRenderer = Object().Find<MeshRenderer>();
  Optimize(meshRenderer);
}

void OptimizeMeshManager::OnValidate() {
  // Inactive children are included, so parts that are switched on later already have the cheap
  // settings.
  meshRenderers = Object().FindAllInChildren<MeshRenderer>(Include::Inactive);
  for (const auto& renderer : meshRenderers) Optimize(renderer);
}

void OptimizeSkinMesh::OnValidate() {
  skinnedMeshRenderer = Object().Find<ModelRenderer>();
  Optimize(skinnedMeshRenderer);
}

void OptimizeSkinManager::OnValidate() {
  skinnedMeshRenderers = Object().FindAllInChildren<ModelRenderer>(Include::Inactive);
  for (const auto& renderer : skinnedMeshRenderers) Optimize(renderer);
}

}  // namespace game
