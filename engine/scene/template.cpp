#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/assets/json.h"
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
    try {
      _definition->recipe(root);
    } catch (const std::runtime_error& error) {
      // A recipe that misses a part of what it has just built was given a layout or a model that lacks it.
      throw DataError(error.what());
    }
    if (!placement.isActive) root.SetActive(false);
  });
  return root;
}

}  // namespace engine
