#pragma once

#include <optional>

#include "engine/assets/resources.h"
#include "engine/core/systems.h"
#include "framework/framework.h"

/// Data assets from `Resources`.
namespace framework::RuntimeAssetUtils {

inline std::vector<std::any> GetScriptableObjectsFromResources(std::string_view path) {
  return Use<Resources>().Under(path);
}

/// Null when there is no `T` at that path.
template <class T>
const T* GetScriptableObjectFromResources(std::string_view path) {
  return Use<Resources>().Find<T>(path);
}

/// Nothing for no objects. One that is not a `T` throws `std::bad_any_cast`.
template <class T>
std::optional<std::vector<T>> GetScriptableObjectArray(const std::vector<std::any>& objects) {
  if (objects.empty()) return std::nullopt;
  std::vector<T> converted;
  for (const std::any& object : objects) converted.push_back(std::any_cast<T>(object));
  return converted;
}

}  // namespace framework::RuntimeAssetUtils
