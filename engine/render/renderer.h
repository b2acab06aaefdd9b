#pragma once

#include <memory>
#include <string>

#include "engine/render/draw_list.h"

namespace engine {

class Camera;
class Window;

namespace gl {
class Painter;
}

/// What was sent to the graphics card for one frame.
struct FrameStats {
  int triangles = 0;
  int drawCalls = 0;
};

/// Draws the `RenderWorld` into the window at the end of each frame. `OpenWindow` provides it; where there
/// may be no window, ask `TryUse<Renderer>()`.
class Renderer {
 public:
  /// False lets frames pass undrawn.
  bool isDrawing = true;

  explicit Renderer(Window& window);
  ~Renderer();

  /// Draws the cameras and the overlays as things stand, without showing the result.
  void DrawFrame();
  /// Waits until all that was sent has been drawn.
  void Finish();
  /// Of the last frame drawn.
  const FrameStats& Stats() const { return _stats; }
  /// Whatever calls GL's drawing functions itself reports here.
  void CountDrawCall(int triangles);

  /// Draws a frame, also while `isDrawing` is off, and reads it back.
  Bitmap Capture();
  void CapturePng(const std::string& path) { Capture().SavePng(path); }
  /// Reads back a render target.
  Bitmap Capture(const Texture& target);

  /// Replaces a region of a render target with a smooth-edged picture of the list, on a clear background and
  /// lit from over the viewer's shoulder. It may be called in the middle of a pass or an overlay.
  void DrawIcon(const Texture& target, PixelRect region, const DrawList& list);

 private:
  void DrawCamera(const Camera& camera);

  Window& _window;
  std::unique_ptr<gl::Painter> _painter;
  std::shared_ptr<Texture> _iconScratch;
  FrameStats _stats;
};

}  // namespace engine
