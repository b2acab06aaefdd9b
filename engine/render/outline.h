#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

/// While it is enabled, a bright line runs around the opaque meshes on and below its object.
class Outline : public Component {
 public:
  Color color = kWhite;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
