/*
 * Keeps the tree of scene objects consistent: parent links, sibling order and activity. A living
 * object stands in one sibling list, its parent's children or the scene's roots, and Siblings
 * chooses between them by `_parent`. Activity in the hierarchy is cached in each object and passed
 * down when it changes, and the life cycle then gets the components concerned. Messages go to
 * lists of Refs gathered beforehand, so the receivers may change the tree.
 */
#include "engine/scene/scene_object.h"

#include <deque>
#include <stdexcept>

#include "engine/assets/json.h"
#include "engine/core/type_name.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene.h"

namespace engine {

void SceneObject::SetActive(bool isActive) {
  if (std::exchange(_isActive, isActive) != isActive) RefreshActivity();
}

void SceneObject::RefreshActivity() {
  LifeCycle::Components affected;
  // The flags of the whole subtree are settled before the life cycle acts on any component.
  PassActivityDown(affected);
  Use<LifeCycle>().Reconcile(std::move(affected));
}

void SceneObject::PassActivityDown(std::vector<Ref<Component>>& affected) {
  const bool isActive = _isActive && (!_parent || _parent->_isActiveInHierarchy);
  // An unchanged result ends the descent, because nothing below can differ then. When a parent
  // wakes, a child that is switched off itself stays inactive, and its subtree is not visited.
  if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
  for (const auto& component : _components) affected.push_back(*component);
  for (SceneObject* child : _children) child->PassActivityDown(affected);
}

SceneObject& SceneObject::Root() { return _parent ? _parent->Root() : *this; }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return _parent ? _parent->_children : Use<Scene>()._roots;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == _parent) return;
  // A loop of parents would have no root, and the walks up in Root and IsWithin would not end.
  if (parent && parent->IsWithin(*this)) throw std::logic_error('"' + name + "\" cannot be its own ancestor");
  // Read while the old parent is still linked, since the world pose is worked out through it.
  const Pose before = WorldPose();
  // Must come before `_parent` changes, because Siblings would then return the new list.
  std::erase(Siblings(), this);
  _parent = parent;
  Siblings().push_back(this);
  // The cached world pose belongs to the old parent, also when the local pose is kept.
  Invalidate();
  if (keep == Keep::WorldPose) SetWorldPose(before);
  RefreshActivity();
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& siblings = Siblings();
  std::erase(siblings, this);
  // The list is one shorter after the erase, so the upper bound is the place behind the last. Of
  // three siblings, index 9 is clamped to 2, the end of the two that remain.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
  SceneObject& child = Use<Scene>().Create(std::move(childName), this);
  child.SetLocalPosition(localPosition);
  return child;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  // Breadth first: children queue up behind everything nearer, so the nearest match is met first.
  for (std::deque open(_children.begin(), _children.end()); !open.empty(); open.pop_front()) {
    SceneObject* next = open.front();
    if (next->name == path.substr(0, slash)) {
      // The nearest match of the first part is final. If the nearest "Board" has no "Close" below
      // it, "Board/Close" gives null, and a farther "Board" is not tried.
      return slash == path.npos ? next : next->FindChild(path.substr(slash + 1));
    }
    open.insert(open.end(), next->_children.begin(), next->_children.end());
  }
  return nullptr;
}

SceneObject& SceneObject::Child(std::string_view path) const {
  if (SceneObject* child = FindChild(path)) return *child;
  throw DataError(fmt::format("\"{}\" has no child \"{}\"", name, path));
}

std::vector<SceneObject*> SceneObject::Tree(Include include) {
  std::vector<SceneObject*> tree;
  // A stack makes the walk depth first, and pushing the children in reverse lets the first one
  // come out first. With children A and B, and A1 below A, the order is this, A, A1, B. The
  // starting object is included even when it is inactive.
  for (std::vector open{this}; !open.empty();) {
    SceneObject* next = tree.emplace_back(open.back());
    open.pop_back();
    std::copy_if(next->_children.rbegin(), next->_children.rend(), std::back_inserter(open),
                 [&](const SceneObject* child) { return child->_isActive || include == Include::Inactive; });
  }
  return tree;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->_object = this;
  // The owner is set and the component stored before it is admitted, because its hooks may run at
  // once and look for both.
  Use<LifeCycle>().Admit(*_components.emplace_back(std::move(component)));
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::runtime_error(fmt::format("\"{}\" has no {}", name, TypeName(type)));
}

void SceneObject::Send(std::string_view message) {
  LifeCycle::Notify(FindAll<Component>(), &Component::OnMessage, message);
}

void SceneObject::Broadcast(std::string_view message) {
  LifeCycle::Notify(FindAllInChildren<Component>(), &Component::OnMessage, message);
}

void SceneObject::SendTriggerEnter(Collider& other) {
  LifeCycle::Notify(FindAll<Component>(), &Component::OnTriggerEnter, other);
}

void SceneObject::SendTriggerExit(Collider& other) {
  LifeCycle::Notify(FindAll<Component>(), &Component::OnTriggerExit, other);
}

void SceneObject::Destroy() { Use<Scene>()._doomed.push_back(this); }

void SceneObject::DestroyNow() { Use<Scene>().DestroyNow(*this); }

void SceneObject::KeepAcrossScenes() {
  // The flag is only read on roots when scenes change, so the object has to become one. It keeps
  // its world pose.
  SetParent(nullptr);
  _outlivesScene = true;
}

void SceneObject::InvalidateChildren() {
  for (SceneObject* child : _children) child->Invalidate();
}

}  // namespace engine
