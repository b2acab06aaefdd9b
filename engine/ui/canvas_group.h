#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades its object and all below it together. At alpha 0 they are neither drawn nor touched.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  /// False lets fingers pass through the whole group.
  bool takesInput = true;
};

}  // namespace engine
