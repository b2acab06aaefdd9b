/*
 * Finds the order in which a canvas lies among the others, and adds it to the stack when enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/core/systems.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/drawing/canvas_renderer.h"
#include "engine/ui/pointer_router.h"

namespace engine {

int Canvas::SortingOrder() const {
  if (_sortingOrder) return *_sortingOrder;
  const SceneObject* parent = Object().Parent();
  // Starting at the parent keeps the canvas from finding itself. With no canvas above, the order
  // is 0.
  const Canvas* around = parent ? parent->FindInParents<Canvas>() : nullptr;
  return around ? around->SortingOrder() : 0;
}

void Canvas::OnEnable() {
  Use<CanvasStack>().Add(*this);
  // The first canvas starts the systems that serve them all.
  Use<PointerRouter>();
  Use<CanvasRenderer>();
}

}  // namespace engine
