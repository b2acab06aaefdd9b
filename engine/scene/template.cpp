#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/scene/scene.h"

namespace engine {

Template::Template(std::string name, Recipe recipe) {
  static int lastId = 0;
  _definition = std::make_shared<const Definition>(++lastId, std::move(name), std::move(recipe));
}

SceneObject& Template::Instantiate(const Placement& placement) const {
  if (!_definition) throw std::logic_error("an empty template cannot be instantiated");
  Scene& scene = Use<Scene>();
  SceneObject& root = scene.Create(_definition->name, placement.parent);
  scene.Build([&] {
    root.SetLocalPose({placement.position, placement.rotation});
    _definition->recipe(root);
    if (!placement.isActive) root.SetActive(false);
  });
  return root;
}

}  // namespace engine
