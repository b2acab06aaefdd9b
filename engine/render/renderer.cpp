/*
 * Draws a frame from the `RenderWorld`: first the cameras with a target, then the one on screen,
 * then the overlays. Each camera collects a fresh `DrawList`, has the painter draw it, and runs
 * the world passes on top. Icons and captures use the same painter and framebuffers outside that
 * path, and may interrupt it. The draw counts add up in `_stats` until the next `DrawFrame` resets
 * them.
 */
#include "engine/render/renderer.h"

#include "engine/core/frame_phases.h"
#include "engine/core/log.h"
#include "engine/core/systems.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/texture_storage.h"
#include "engine/render/render_world.h"

namespace engine {
namespace {

/// An icon is drawn this many times too large, then reduced.
constexpr int kIconSupersampling = 2;

/// Indoor light that goes with the viewer and has no haze.
Environment StudioFor(const View& view) {
  Environment studio;
  // The sun stands above, to the left of and behind the viewer, whichever way the view is turned.
  studio.towardSun = Normalized(view.up * 0.7f - view.right * 0.45f - view.forward * 0.65f);
  studio.hazeStart = 1e6f;
  studio.hazeEnd = 2e6f;
  return studio;
}

void BeginScreen(Color background) {
  gl::BeginPicture(0, Use<Screen>().Size(), background);
  for (const auto& cover : Use<RenderWorld>().covers) Guarded("a cover", cover);
}

Bitmap ReadPixels(Vec2 size) {
  Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
  // Each pixel takes four bytes, so GL's default row alignment adds no padding. The bottom row
  // comes first.
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

}  // namespace

Renderer::Renderer(Window& window) : _window(window), _painter(std::make_unique<gl::Painter>()) {
  Use<FramePhases>().Add(Phase::Draw, [this] {
    if (!isDrawing) return;
    DrawFrame();
    _window.Present();
  });
}

Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
  _stats = {};
  const auto& world = Use<RenderWorld>();
  for (const Camera* camera : world.Cameras()) {
    // Targets are filled first, so that the camera on screen can show this frame's pictures in its
    // world.
    if (camera->target) DrawCamera(*camera);
  }
  if (const Camera* camera = Camera::OnScreen()) {
    DrawCamera(*camera);
  } else {
    // Without a camera the screen is still cleared and the covers still run, so the overlays do
    // not land on an old frame.
    BeginScreen(kBlack);
  }
  for (const auto& overlay : world.overlays) {
    // Set again for each overlay, since the one before may have left any state behind.
    gl::SetTranslucentState();
    glDisable(GL_DEPTH_TEST);
    Guarded("an overlay", overlay);
  }
}

void Renderer::DrawCamera(const Camera& camera) {
  const auto& world = Use<RenderWorld>();
  DrawList list(camera.GetView());
  const View& view = list.GetView();
  world.Collect(list);

  const Color background = camera.background.value_or(world.environment.horizon);
  if (camera.target) {
    gl::BeginPicture(camera.target->Storage().FramebufferWithDepth(), view.size, background);
  } else {
    BeginScreen(background);
  }
  _painter->Paint(list, camera.background ? StudioFor(view) : world.environment, !camera.background);
  for (const auto& pass : world.worldPasses) {
    gl::SetTranslucentState();
    Guarded("a world pass", [&] { pass(view); });
  }
}

void Renderer::DrawIcon(const Texture& target, PixelRect region, const DrawList& list) {
  const gl::SavedState interrupted;
  const int width = region.width * kIconSupersampling;
  const int height = region.height * kIconSupersampling;
  // The scratch picture is kept from icon to icon and remade only when the size changes; a 64 by
  // 64 region needs 128 by 128.
  if (!_iconScratch || _iconScratch->Size() != Vec2(width, height)) {
    _iconScratch = Texture::RenderTarget(width, height);
  }
  const GLuint destination = target.Storage().Framebuffer();
  gl::BeginPicture(_iconScratch->Storage().FramebufferWithDepth(), _iconScratch->Size(), kClear);
  _painter->Paint(list, StudioFor(list.GetView()), false);

  // Only the draw binding moves, because the blit reads from the scratch picture, which has to
  // stay bound for reading.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  glBlitFramebuffer(0, 0, width, height, region.x, region.y, region.x + region.width,
                    region.y + region.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void Renderer::Finish() { glFinish(); }

void Renderer::CountDrawCall(int triangles) {
  ++_stats.drawCalls;
  _stats.triangles += triangles;
}

Bitmap Renderer::Capture() {
  // Nothing is presented before the pixels are read, as a buffer swap would leave the back buffer
  // undefined.
  DrawFrame();
  Bitmap bitmap = ReadPixels(Use<Screen>().Size());
  for (Color32& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

Bitmap Renderer::Capture(const Texture& target) {
  const gl::SavedState interrupted;
  glBindFramebuffer(GL_FRAMEBUFFER, target.Storage().Framebuffer());
  return ReadPixels(target.Size());
}

}  // namespace engine
