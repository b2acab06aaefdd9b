/*
 * Creates scene objects and takes them down again. Destruction first passes the components to
 * LifeCycle::End, then expires them and moves their owners into `_remains`, whose memory is freed
 * at the end of the frame. Load and SceneObject::Destroy only leave requests; FinishFrame carries
 * them out, destructions before the scene change. Hooks may destroy objects too, so Refs are held
 * across calls into the life cycle and tested afterwards.
 */
#include "engine/scene/scene.h"

#include "engine/scene/life_cycle.h"

namespace engine {

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
  std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
  SceneObject& object = *owned;
  _objects.emplace(&object, std::move(owned));
  object._parent = parent;
  object.Siblings().push_back(&object);
  // A root keeps the defaults: active, on layer 0.
  if (parent) {
    object._isActiveInHierarchy = parent->_isActiveInHierarchy;
    object._layer = parent->_layer;
  }
  return object;
}

void Scene::Build(const std::function<void()>& build) { Use<LifeCycle>().Build(build); }

void Scene::LoadNow(int index) {
  const SceneRecipe& recipe = _recipes.at(index);
  DestroyRoots(false);
  _name = recipe.name;
  Build([&] { recipe.build(*this); });
  Use<LifeCycle>().StartPending();
}

void Scene::NotifyPause(bool isPaused) {
  LifeCycle::Notify(FindAll<Component>(), &Component::OnPause, isPaused);
}

void Scene::NotifyQuit() { LifeCycle::Notify(FindAll<Component>(), &Component::OnQuit); }

void Scene::FinishFrame() {
  while (!_doomed.empty()) {
    // Taking the list out lets hooks queue more objects while this batch is walked; the outer loop
    // picks those up. An object may be gone already, if it was queued twice or below another one.
    for (const Ref<SceneObject>& object : std::exchange(_doomed, {})) {
      if (object) DestroyNow(*object);
    }
  }
  // Emptied before loading, so that a Load called while the new scene is built waits for the next
  // frame.
  if (const std::optional<int> index = std::exchange(_nextIndex, std::nullopt)) LoadNow(*index);
  _remains.clear();
}

void Scene::Clear() {
  while (!_roots.empty()) DestroyRoots(true);
  _remains.clear();
}

void Scene::DestroyRoots(bool includeKept) {
  std::vector<Ref<SceneObject>> roots;
  LifeCycle::Components components;
  for (SceneObject* root : _roots) {
    if (root->_outlivesScene && !includeKept) continue;
    roots.push_back(root);
    for (const SceneObject* object : root->Tree(Include::Inactive)) object->AppendAll(components);
  }
  // All say goodbye while all are still there.
  Use<LifeCycle>().End(components);
  for (const Ref<SceneObject>& root : roots) {
    if (root) DestroyNow(*root);
  }
}

void Scene::DestroyNow(SceneObject& object) {
  const Ref<SceneObject> survivor = object;
  if (survivor) Use<LifeCycle>().End(object.FindAllInChildren<Component>(Include::Inactive));
  // A hook may have destroyed the object during End, and then it has already left its siblings and
  // `_objects`.
  if (!survivor) return;
  std::erase(object.Siblings(), &object);
  for (SceneObject* member : object.Tree(Include::Inactive)) {
    for (const auto& component : member->_components) component->Expire();
    member->Expire();
    member->_isActiveInHierarchy = false;
    _remains.push_back(std::move(_objects.extract(member).mapped()));
  }
}

void Scene::Remove(Component& component) {
  Use<LifeCycle>().End({component});
  if (!component.Life().IsAlive()) return;
  component.Expire();
  auto& components = component.Object()._components;
  const auto owned = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  // Moved out before the slot is erased, since erasing an owning slot would free the component at
  // once.
  _remains.push_back(std::move(*owned));
  components.erase(owned);
}

}  // namespace engine
