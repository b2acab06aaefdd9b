/*
 * Settles which object becomes a singleton's instance when `Singleton<T>::GetInstance` has none
 * registered. If the scene holds copies, the first is kept and the objects of the others are
 * destroyed. If it holds none, a new object is made from the template that the class's attribute
 * names. The type comes in as `type_info`, so none of this has to be a template.
 */
#include "framework/core/singleton.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/template.h"

namespace framework::detail {

void KeepFirstSingleton(const std::vector<Ref<Component>>& copies, const std::type_info& type,
                        std::optional<SingletonAttribute> attribute) {
  if (copies.size() > 1) {
    Log::Warning(
        "There is more than one instance of Singleton of type \"{}\". Keeping the first. Destroying the "
        "others.",
        TypeName(type));
  }
  // `copies` must not be empty, because its front is read here; `GetInstance` checks that before
  // it calls.
  if (attribute && attribute->IsDontDestroy) copies.front()->Object().KeepAcrossScenes();
  for (const Ref<Component>& extra : std::span(copies).subspan(1)) {
    if (extra) extra->Object().DestroyNow();
  }
}

SceneObject* BuildSingleton(const std::type_info& type, std::optional<SingletonAttribute> attribute) {
  const std::string name = TypeName(type);
  if (!attribute) {
    Log::Error("{0}class does not have SingletonAttribute ! Please add SingletonAttribute for {0}", name);
    return nullptr;
  }
  if (attribute->Name.empty()) {
    Log::Error("Cannot find prefab of {}", name);
    return nullptr;
  }
  const Template* source = Use<Resources>().Find<Template>(attribute->Name);
  if (!source) {
    Log::Error("Cannot find prefab of {0}! Put prefab of{0} into Resources folder", name);
    return nullptr;
  }
  SceneObject& copy = source->Instantiate();
  copy.name = name;
  return &copy;
}

}  // namespace framework::detail
