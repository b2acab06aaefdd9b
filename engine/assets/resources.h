#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Things of any type that code finds by name while the game runs, such as templates and presets.
/// Names are paths: "presets/in/Pop".
class Resources {
 public:
  void Add(std::string name, std::any resource) { _byName[std::move(name)] = std::move(resource); }

  /// Null when there is nothing of that name, or something of another type.
  template <class T>
  const T* Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : std::any_cast<T>(&found->second);
  }

  /// Everything in and below a folder, by name. The empty folder holds all.
  std::vector<std::any> Under(std::string_view folder) const {
    const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
    std::vector<std::any> found;
    for (const auto& [name, resource] : _byName) {
      if (name == folder || name.starts_with(prefix)) found.push_back(resource);
    }
    return found;
  }

 private:
  std::map<std::string, std::any, std::less<>> _byName;
};

}  // namespace engine
