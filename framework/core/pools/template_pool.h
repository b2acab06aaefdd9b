#pragma once

#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/core/enum.h"
#include "engine/scene/template.h"
#include "framework/framework.h"

namespace framework {

/// How an object hears that it is reused or released: not at all, through `IPoolItem`, or by the messages
/// "OnPoolInstantiate" and "OnPoolDestroy" to itself or to its whole tree.
NAMED_ENUM(PoolItemNotificationType, int, None, Interface, SendMessage, BroadcastMessage);

/// A component on the root of a pooled object that wants to hear about reuse.
class IPoolItem {
 public:
  virtual ~IPoolItem() = default;
  virtual void OnPoolInstantiate() = 0;
  virtual void OnPoolDestroy() = 0;
};

/// Keeps the released copies of one template asleep and hands them out again, the last released first.
class TemplatePool : public Tracked {
 public:
  Template sourcePrefab;
  /// The most released objects that it keeps; 0 for no limit.
  int Capacity = 0;
  /// How many copies `Init` makes and releases.
  int PreloadCount = 0;
  PoolItemNotificationType NotificationType = PoolItemNotificationType::None;
  /// Builds a sleeping "scene source" first, which loads what the template needs, and builds copies asleep.
  bool WarmOnLoad = true;
  /// Moves released objects under the manager.
  bool ParentOnCache = false;
  bool useCustomID = false;
  int customID = -1;

  /// False when there is no template.
  bool Init(SceneObject& rootTransform);

  /// Its key in the manager.
  int ID() const { return _id; }
  bool IsValid() const { return _isValid; }
  std::string Name() const;
  /// How many released objects wait.
  int Cached() const { return static_cast<int>(_cache.size()); }

  /// Hands out an active copy. The pose is relative to the parent; without one, a reused object stays under
  /// the parent that it had.
  SceneObject& PoolInstantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr);
  SceneObject& PoolInstantiate(SceneObject* parent = nullptr) {
    return PoolInstantiate(Vec3(0), kNoRotation, parent);
  }
  /// The `T` on the copy, or null when it has none.
  template <class T>
  T* PoolInstantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) {
    return PoolInstantiate(position, rotation, parent).Find<T>();
  }
  template <class T>
  T* PoolInstantiate(SceneObject* parent = nullptr) {
    return PoolInstantiate(parent).Find<T>();
  }

  /// Takes an object back and deactivates it. One that waits in the pool already is left as it is.
  void PoolDestroy(Ref<SceneObject> sceneObject);
  void PoolDestroy(const Component& component) { PoolDestroy(component.Object()); }

  /// Destroys the released objects.
  void ClearCache();
  /// The same, one at the end of each frame.
  Routine CoClearCache();

  /// A new copy, which is asleep under `WarmOnLoad`.
  SceneObject& MakeClone(Vec3 position, Quat rotation, SceneObject* parent) const;

 private:
  Ref<SceneObject> Pop();
  void Notify(SceneObject& object, void (IPoolItem::*hook)(), std::string_view message) const;

  int _id = 0;
  bool _isValid = false;
  std::vector<Ref<SceneObject>> _cache;
  Ref<SceneObject> _sceneSource;
  Ref<SceneObject> _parentTransform;
};

}  // namespace framework
