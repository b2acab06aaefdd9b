/*
 * Paints all canvas items into one batch and draws it in two steps. `DrawSolids` collects and
 * paints the items, then draws the solid parts. `DrawRest` collects nothing and draws what is left
 * in `_batch`, so it has to run second.
 */
#include "engine/ui/drawing/canvas_renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/log.h"
#include "engine/core/systems.h"
#include "engine/platform/screen.h"
#include "engine/render/gl/state.h"
#include "engine/render/render_world.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

void Paint(const CanvasItem& item, FlatBatch& batch) {
  batch.SetClip(item.clip);
  Painter painter(batch, item.frame, item.alpha);
  // The object's graphics were painted with its first item, so this one adds the hint alone.
  if (item.isKeyHint) return item.object->Get<Button>().PaintKeyHint(painter, item.frame.rect);
  for (const Ref<Graphic>& graphic : item.object->FindAll<Graphic>()) {
    if (graphic->IsEnabled()) graphic->Paint(painter, item.frame.rect);
  }
}

void FlushInFront(FlatBatch& batch) {
  const Vec2 pixels = Use<Screen>().Size();
  gl::DrawInFrontOfWorld();
  // Maps pixels to clip space from the bottom left: on a width of 1920, x = 960 lands at 0.
  batch.Flush(glm::ortho(0.0f, pixels.x, 0.0f, pixels.y));
}

}  // namespace

// Both callbacks keep `this`, so the renderer must neither move nor go away while they can be
// called.
CanvasRenderer::CanvasRenderer() {
  Use<RenderWorld>().covers.push_back([this] { DrawSolids(); });
  Use<RenderWorld>().overlays.push_back([this] { DrawRest(); });
}

void CanvasRenderer::DrawSolids() {
  for (const CanvasItem& item : Use<CanvasStack>().ItemsToDraw()) {
    Guarded(item.object->name, [&] { Paint(item, _batch); });
  }
  _batch.MoveSolidsTo(_solids);
  gl::SetOpaqueState();
  gl::SetSwitch(GL_CULL_FACE, false);
  FlushInFront(_solids);
}

void CanvasRenderer::DrawRest() {
  gl::SetTranslucentState();
  FlushInFront(_batch);
}

}  // namespace engine
