/*
 * Recycles copies of a template through a stack of released objects. Init sets the id and fills
 * the stack by releasing fresh copies. Taking an object pops the stack or makes a new copy when it
 * is empty, and releasing pushes the object back and puts it to sleep. Hooks tell an object about
 * its release and its reuse.
 */
#include "framework/core/pools/template_pool.h"

#include <utility>

#include "engine/core/log.h"

namespace framework {

bool TemplatePool::Init(SceneObject& rootTransform) {
  if (!sourcePrefab) {
    Log::Error("Creating pool with null prefab!");
    return false;
  }
  _cache.clear();
  _parentTransform = rootTransform;
  _id = useCustomID ? customID : sourcePrefab.Id();
  if (WarmOnLoad) {
    _sceneSource = MakeClone(Vec3(0), kNoRotation, &rootTransform);
    _sceneSource->name += "_SceneSource";
  }
  // Preloading uses the normal release, so Capacity holds here too: a PreloadCount of 5 with a
  // Capacity of 3 keeps 3 copies and destroys 2.
  for (int i = 0; i < PreloadCount; ++i) PoolDestroy(MakeClone(Vec3(0), kNoRotation, nullptr));
  _isValid = true;
  return true;
}

std::string TemplatePool::Name() const { return _sceneSource ? _sceneSource->name : sourcePrefab.Name(); }

SceneObject& TemplatePool::MakeClone(Vec3 position, Quat rotation, SceneObject* parent) const {
  return sourcePrefab.Instantiate({parent, position, rotation, !WarmOnLoad});
}

SceneObject& TemplatePool::PoolInstantiate(Vec3 position, Quat rotation, SceneObject* parent) {
  // Entries destroyed from outside are null. They are dropped with a warning until a live one
  // turns up.
  while (!_cache.empty()) {
    if (SceneObject* reused = Pop().Get()) {
      // Only position and rotation are set anew; the object keeps the scale it had when released.
      reused->SetLocalPose({position, rotation, reused->LocalScale()});
      if (parent) reused->SetParent(parent, Keep::LocalPose);
      reused->SetActive(true);
      Notify(*reused, &IPoolItem::OnPoolInstantiate, "OnPoolInstantiate");
      return *reused;
    }
    Log::Warning("The pool with the {} prefab contains null entry. Don't destroy cached items manually!",
                 Name());
  }
  // A new copy gets no reuse notification; that is for objects from the cache.
  SceneObject& clone = MakeClone(position, rotation, parent);
  if (WarmOnLoad) clone.SetActive(true);
  return clone;
}

void TemplatePool::PoolDestroy(Ref<SceneObject> sceneObject) {
  if (!sceneObject) return Log::Warning("Attempt to destroy a null object");
  // An object cached twice could be handed to two users at once.
  if (std::ranges::find(_cache, sceneObject) != _cache.end()) return;
  // A full pool destroys the object without notifying it.
  if (Capacity > 0 && Cached() >= Capacity) return sceneObject->Destroy();

  _cache.push_back(sceneObject);
  if (ParentOnCache) sceneObject->SetParent(_parentTransform.Get(), Keep::LocalPose);
  Notify(*sceneObject, &IPoolItem::OnPoolDestroy, "OnPoolDestroy");
  // A hook may have destroyed the object, so it is checked again.
  if (sceneObject) sceneObject->SetActive(false);
}

void TemplatePool::ClearCache() {
  // The cache is emptied before the first object is destroyed, so nothing can be taken from it
  // meanwhile.
  for (const Ref<SceneObject>& object : std::exchange(_cache, {})) {
    if (object) object->Destroy();
  }
}

Routine TemplatePool::CoClearCache() {
  while (!_cache.empty()) {
    co_await EndOfFrame();
    // The cache may have been emptied during the wait, in which case Pop gives null.
    if (const Ref<SceneObject> object = Pop()) object->Destroy();
  }
}

Ref<SceneObject> TemplatePool::Pop() {
  if (_cache.empty()) return nullptr;
  const Ref<SceneObject> top = _cache.back();
  _cache.pop_back();
  return top;
}

void TemplatePool::Notify(SceneObject& object, void (IPoolItem::*hook)(), std::string_view message) const {
  switch (NotificationType) {
    case PoolItemNotificationType::None: break;
    case PoolItemNotificationType::Interface:
      // A hook can destroy a later item, hence the check on each.
      for (const Ref<IPoolItem>& item : object.FindAll<IPoolItem>()) {
        if (item) (*item.*hook)();
      }
      break;
    case PoolItemNotificationType::SendMessage: object.Send(message); break;
    case PoolItemNotificationType::BroadcastMessage: object.Broadcast(message); break;
  }
}

}  // namespace framework
