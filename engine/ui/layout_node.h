#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/json.h"

namespace engine {

/// One node of a layout file, with the keys of its styles and of what it includes merged in.
class LayoutNode {
 public:
  /// The root of `assets/ui/layouts/NAME.json`.
  static LayoutNode Load(std::string_view name);

  /// Null when neither the node nor anything that it builds on has the key.
  const Json* Find(std::string_view key) const;
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const Json* value = Find(key);
    return value ? value->As<T>() : fallback;
  }
  /// Leaves the field as it is when the key is left out.
  template <class T>
  void Read(std::string_view key, T& field) const {
    field = Get(key, field);
  }
  std::vector<LayoutNode> Children() const;

 private:
  /// A node as it is written, the root of the file whose styles it may use, and how deeply it is nested.
  struct Source {
    Json json;
    Json file;
    int depth = 0;
  };

  explicit LayoutNode(const Source& source);
  void Merge(const Source& source);
  void MergeStyle(const Json& name, const Source& user);

  std::map<std::string, Json, std::less<>> _values;
  std::vector<Source> _children;
};

}  // namespace engine
