#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

/// Which objects a search looks at below the one it starts from.
enum class Include { Active, Inactive };

/// What an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a named transform that carries components. Only the `Scene` makes and owns them.
class SceneObject final : public Tracked, public Transform {
 public:
  std::string name;
  std::string tag;

  /// 0..31. Physics and cameras choose objects by it.
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  bool IsActive() const { return _isActive; }
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  void SetActive(bool isActive);

  SceneObject* Parent() const { return _parent; }
  SceneObject& Root();
  /// Changes when children come, go or move: copy it before doing that in a loop.
  std::span<SceneObject* const> Children() const { return _children; }
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
  /// True for the object itself too.
  bool IsWithin(const SceneObject& ancestor) const;
  int SiblingIndex() const;
  /// An index past the end makes it the last child.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  SceneObject& AddChild(std::string childName, Vec3 localPosition = Vec3(0));
  /// The nearest descendant of that name, active or not. "Board/Close" finds "Close" below "Board".
  SceneObject* FindChild(std::string_view path) const;
  /// Like `FindChild`, but throws when there is none.
  SceneObject& Child(std::string_view path) const;
  /// This object and its descendants, parents first.
  std::vector<SceneObject*> Tree(Include include = Include::Active);

  /// Inside `Scene::Build` or a template the new component's hooks wait; anywhere else they run at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned));
    return component;
  }

  /// The first component that is a `T`, which may be an interface; or null.
  template <class T>
  T* Find() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// Like `Find`, but throws when there is none.
  template <class T>
  T& Get() const {
    if (T* found = Find<T>()) return *found;
    ThrowMissing(typeid(T));
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Find<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> FindAll() const {
    std::vector<Ref<T>> all;
    AppendAll(all);
    return all;
  }
  /// Searches this object, then its descendants depth first.
  template <class T>
  T* FindInChildren(Include include = Include::Active) const {
    if (T* found = Find<T>()) return found;
    for (const SceneObject* child : _children) {
      if (!child->_isActive && include == Include::Active) continue;
      if (T* found = child->FindInChildren<T>(include)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> FindAllInChildren(Include include = Include::Active) {
    std::vector<Ref<T>> all;
    for (const SceneObject* object : Tree(include)) object->AppendAll(all);
    return all;
  }
  /// Searches this object, then its ancestors.
  template <class T>
  T* FindInParents() const {
    if (T* found = Find<T>()) return found;
    return _parent ? _parent->FindInParents<T>() : nullptr;
  }

  /// Calls `OnMessage` on this object's components; `Broadcast` on those of its active descendants too.
  void Send(std::string_view message);
  void Broadcast(std::string_view message);
  void SendTriggerEnter(Collider& other);
  void SendTriggerExit(Collider& other);

  /// Destroys the object and its descendants at the end of the frame.
  void Destroy();
  void DestroyNow();
  /// Detaches the object and lets it live on when another scene is loaded.
  void KeepAcrossScenes();

 private:
  friend class Scene;

  explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

  template <class T>
  void AppendAll(std::vector<Ref<T>>& all) const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
  }
  void Attach(std::unique_ptr<Component> component);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::vector<SceneObject*>& Siblings() const;
  void RefreshActivity();
  void PassActivityDown(std::vector<Ref<Component>>& affected);

  const Transform* ParentTransform() const override { return _parent; }
  void InvalidateChildren() override;

  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  int _layer = 0;
  bool _isActive = true;
  bool _isActiveInHierarchy = true;
  bool _outlivesScene = false;
};

}  // namespace engine
