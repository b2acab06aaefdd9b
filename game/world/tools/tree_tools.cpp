/*
 * Edits a whole object tree in one go: adds colliders to what is drawn, removes them again, or
 * sets one layer or tag throughout. Adding passes over objects that already have a collider of
 * whatever type, so a second run does not double them. Removal goes by type alone and also takes
 * colliders that were placed by hand.
 */
#include "game/world/tools/tree_tools.h"

#include "engine/core/log.h"
#include "engine/models/model_renderer.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/layers.h"

namespace game {
namespace {

/// What an object draws as solid matter, as opposed to particles, lines and sprites.
const Drawable* SolidLookOf(const SceneObject& object) {
  if (const auto* mesh = object.Find<MeshRenderer>()) return mesh;
  return object.Find<ModelRenderer>();
}

template <class T>
int RemoveAll(SceneObject& root) {
  // The list is complete before the first component goes, so removing cannot disturb the search.
  const std::vector<Ref<T>> components = root.FindAllInChildren<T>(Include::Inactive);
  for (const Ref<T>& component : components) component->Remove();
  return static_cast<int>(components.size());
}

}  // namespace

void AddMeshCollider::AddMesh() {
  for (SceneObject* object : Object().Tree()) {
    const auto* renderer = object->Find<MeshRenderer>();
    if (renderer && renderer->mesh && !object->Find<Collider>()) object->Add<MeshCollider>(*renderer->mesh);
  }
}

void AddMeshCollider::DestroyMeshCollider() { RemoveAll<MeshCollider>(Object()); }

void AddMeshCollider::AddGroundLayer() {
  for (SceneObject* object : Object().Tree()) object->SetLayer(Layer::Default);
}

void AutoAddBoxCollider::AddBoxColliders() {
  for (SceneObject* object : Object().Tree()) {
    const Drawable* look = SolidLookOf(*object);
    if (!look || object->Find<Collider>()) continue;
    const Bounds bounds = look->WorldBounds();
    // The bounds are in world space but a collider is measured in its object's own space. A world
    // size of 4 under a scale of 2 becomes a box of size 2.
    const Pose& pose = object->WorldPose();
    object->Add<BoxCollider>(bounds.Size() / pose.scale, pose.InverseTransformPoint(bounds.Center()));
  }
  Log::Info("Đã thêm BoxCollider CHUẨN theo MeshRenderer bounds.");
}

void AutoAddBoxCollider::DestroyAllBoxColliders() {
  Log::Info("🗑 Đã xóa {} BoxCollider.", RemoveAll<BoxCollider>(Object()));
}

void AddTags::AddTag() {
  for (SceneObject* object : Object().Tree()) object->tag = Tag;
}

}  // namespace game
