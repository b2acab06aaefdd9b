#pragma once

#include <memory>
#include <string>

#include "content/prelude.h"
#include "engine/assets/json.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace content {

/// The things of `assets/town/props.json` that the town is put together from, in one set of colours.
class Props {
 public:
  Props();

  /// The same props, with these colours in place of their models' own of the same names.
  Props Painted(const Json& colors) const;

  /// Adds a child for each place of each entry of the list.
  void Place(SceneObject& parent, const Json& list) const;
  /// The same, under one new child that can be switched as a whole.
  SceneObject& PlaceGroup(SceneObject& parent, std::string name, const Json& list) const;

 private:
  void Build(SceneObject& object, const Json& prop) const;
  void AddLook(SceneObject& object, const Json& prop) const;

  Json _catalogue;
  /// Null for the models' own colours.
  std::shared_ptr<Material> _paint;
};

}  // namespace content
