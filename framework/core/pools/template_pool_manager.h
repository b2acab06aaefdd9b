#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/core/pools/template_pool.h"

namespace framework {

/// Owns the scene's pools, keyed by template or by an id of the caller's.
///
/// Every `GetPool` makes the pool when it is missing, whatever `createIfNotExists` says. Asking for the pool
/// of an empty template logs an error and gives null.
class TemplatePoolManager : public Component {
 public:
  using PoolMap = std::map<int, std::unique_ptr<TemplatePool>>;

  /// Set up and registered when the manager is created.
  std::vector<std::unique_ptr<TemplatePool>> predefinedPools;

  /// Null while the scene has no manager.
  static TemplatePoolManager* Instance() { return _instance.Get(); }

  /// A new pool starts with five copies.
  TemplatePool* GetPool(const Template& prefab, bool createIfNotExists = true);
  TemplatePool* GetPool(const Template& prefab, int preloadCount, bool createIfNotExists);
  /// A new pool starts empty.
  TemplatePool* GetPool(int id, const Template& prefab, bool createIfNotExists = true);
  /// A new pool for the template of a component starts empty.
  template <class T>
  TemplatePool* GetPool(const TemplateOf<T>& component, bool createIfNotExists = true) {
    return GetPool(component, 0, createIfNotExists);
  }

  /// A pool that exists already is returned as it is.
  TemplatePool* CreatePool(const Template& prefab, bool warmOnLoad, int preloadCount, int capacity);
  TemplatePool* CreatePool(int id, const Template& prefab, bool warmOnLoad, int preloadCount, int capacity);
  template <class T>
  TemplatePool* CreatePoolC(const TemplateOf<T>& component, bool warmOnLoad, int preloadCount, int capacity) {
    return component ? CreatePool(component, warmOnLoad, preloadCount, capacity) : nullptr;
  }
  /// The pool is always warmed on load. An empty template is passed over in silence.
  void CreatPoolIfNotExisted(const Template& prefab, bool warmOnLoad, int preloadCount, int capacity);

  /// Destroys the pool and the objects that wait in it.
  void DestroyPool(TemplatePool& pool);
  /// Empties one pool after the other, by one object a frame. The pools stay.
  Routine CoDestroyPoolSlowly();

  const PoolMap& Pools() const { return _pools; }
  /// The pool registered under `id`, or null. An id alone makes no pool, as it names no template.
  TemplatePool* FindPool(int id) const;

 private:
  void OnCreate() override;
  static TemplatePool* NoPoolForEmptyTemplate();
  TemplatePool* Register(std::unique_ptr<TemplatePool> pool);

  static inline Ref<TemplatePoolManager> _instance;

  PoolMap _pools;
};

}  // namespace framework
