#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/fwd.h"

namespace game {

// Commands for scene builders. Each works on its own object and all that is below it.

class AddMeshCollider : public Component {
 public:
  /// Makes every active mesh solid that has no collider yet.
  void AddMesh();
  void DestroyMeshCollider();
  void AddGroundLayer();
};

class AutoAddBoxCollider : public Component {
 public:
  /// Puts a solid box around every mesh and model that has no collider yet.
  void AddBoxColliders();
  void DestroyAllBoxColliders();
};

class AddTags : public Component {
 public:
  std::string Tag;

  void AddTag();
};

/// Marks a text field as holding the name of a tag.
struct TagAttribute {};

struct TagSelectorExample : Component {
  static constexpr TagAttribute kSelectedTagAttribute{};
  std::string selectedTag;
};

/// Marks a ball of space for whoever lays out a scene. The game does not show it.
struct Sphere : Component {
  float radius = 1;
  Color gizmoColor{1, 0.92156863f, 0.015686275f, 1};
};

/// Marks the object on which a scene gathers its input.
class InputController : public Component {};

}  // namespace game
