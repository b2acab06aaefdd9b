#include "engine/platform/window.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include "engine/core/systems.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/window_input.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr int kMultisamples = 4;

[[noreturn]] void ThrowFailure(const std::string& problem) {
  throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

/// SDL's video side, for as long as this lives.
struct Video {
  explicit Video(bool isOffscreen) {
    // Left to itself, SDL falls back to a driver that shows nothing. SDL_VIDEODRIVER still has the last word
    // for a visible window.
    const char* drivers = std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : drivers,
                            isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    // A tool that has no main loop must still end when it is interrupted.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowFailure("there is no screen to open a window on");
    SDL_StopTextInput();
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

bool IsSoftwareRasteriser() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

/// Pictures and the driver's tables are large blocks. Left to itself, the allocator soon serves them from the
/// heap, where each leaves a hole behind; mapped one by one, they go back to the system when they are freed.
void MapLargeBlocks() {
  constexpr int kLargeBlockBytes = 512 << 10;
  // More than a frame's own blocks, so that the heap does not shrink and grow again in every frame.
  constexpr int kSpareHeapBytes = 8 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kSpareHeapBytes);
}

}  // namespace

struct Window::Native {
  explicit Native(const WindowOptions& chosen) : options(chosen), video(chosen.isOffscreen) {}

  bool CreateWindow(int width, int height) {
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, flags));
    return window != nullptr;
  }

  bool Open(int samples) {
    context.reset();
    window.reset();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
      SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    if (CreateWindow(Use<Screen>().width, Use<Screen>().height))
      context.reset(SDL_GL_CreateContext(window.get()));
    return context != nullptr;
  }

  WindowOptions options;
  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const WindowOptions& options) : _native(std::make_unique<Native>(options)) {
  bool isOpen = _native->Open(0);
  // Only a context can tell what draws for it, and only a graphics card can afford smooth edges.
  if (isOpen && !options.isOffscreen && !IsSoftwareRasteriser())
    isOpen = _native->Open(kMultisamples) || _native->Open(0);
  if (!isOpen) ThrowFailure("cannot open a window with OpenGL ES 3");
  if (!options.isOffscreen) SDL_ShowWindow(_native->window.get());
  MeasureScreen();
}

Window::~Window() = default;

void Window::PollEvents(float waitSeconds) {
  if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(waitSeconds * 1000));
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    _isQuitRequested = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    HandleWindowEvent(event.window.event);
  } else {
    int width = 0, height = 0;
    SDL_GetWindowSize(_native->window.get(), &width, &height);
    FeedInput(event, Vec2(width, height));
  }
}

void Window::HandleWindowEvent(int what) {
  auto& application = Use<Application>();
  switch (what) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureScreen(); break;
    case SDL_WINDOWEVENT_EXPOSED: _isStale = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: application.SetPaused(PauseReason::OutOfFocus, true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: application.SetPaused(PauseReason::OutOfFocus, false); break;
  }
}

void Window::MeasureScreen() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(_native->window.get(), &width, &height);
  auto& screen = Use<Screen>();
  screen.width = std::max(width, 1);
  screen.height = std::max(height, 1);
  _isStale = true;
}

void Window::Resize(int width, int height) {
  if (_native->options.isOffscreen) {
    // An offscreen surface keeps its size, so the context moves on to a new one.
    const bool isMoved = _native->CreateWindow(width, height) &&
                         SDL_GL_MakeCurrent(_native->window.get(), _native->context.get()) == 0;
    if (!isMoved) ThrowFailure("cannot resize the window");
  } else {
    SDL_SetWindowSize(_native->window.get(), width, height);
  }
  MeasureScreen();
}

void Window::Present() {
  _isStale = false;
  if (_native->options.isOffscreen) return glFlush();
  const int interval = Use<Application>().vSyncCount;
  if (std::exchange(_swapInterval, interval) != interval) SDL_GL_SetSwapInterval(interval);
  SDL_GL_SwapWindow(_native->window.get());
}

Window& OpenWindow(const WindowOptions& options) {
  MapLargeBlocks();
  Window& window = Provide<Window>(options);
  Provide<Renderer>(window);
  return window;
}

}  // namespace engine
