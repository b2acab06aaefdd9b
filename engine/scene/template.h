#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/scene_object.h"

namespace engine {

/// Where and how a copy of a template comes into being. The pose is relative to the parent.
struct Placement {
  SceneObject* parent = nullptr;
  Vec3 position{0};
  Quat rotation = kNoRotation;
  /// False keeps the copy asleep: it is validated, but not created until it is activated.
  bool isActive = true;
};

/// A named recipe for an object tree. Copies of a `Template` value are the same template.
class Template {
 public:
  /// Fills a fresh root object, which already has the template's name.
  using Recipe = std::function<void(SceneObject& root)>;

  Template() = default;
  Template(std::string name, Recipe recipe);

  explicit operator bool() const { return _definition != nullptr; }
  /// Positive and unique; 0 for an empty template.
  int Id() const { return _definition ? _definition->id : 0; }
  std::string Name() const { return _definition ? _definition->name : ""; }

  SceneObject& Instantiate(const Placement& placement = {}) const;

 private:
  struct Definition {
    int id;
    std::string name;
    Recipe recipe;
  };

  std::shared_ptr<const Definition> _definition;
};

/// A template whose root carries a `T`.
template <class T>
class TemplateOf : public Template {
 public:
  using Template::Template;

  T& Instantiate(const Placement& placement = {}) const {
    return Template::Instantiate(placement).template Get<T>();
  }
};

}  // namespace engine
