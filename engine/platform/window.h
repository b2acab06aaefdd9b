#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"

union SDL_Event;

namespace engine {

struct WindowOptions {
  std::string title;
  /// Needs no display, and shows nothing: for tests and tools that capture pictures.
  bool isOffscreen = false;
};

/// The window and its OpenGL ES 3 context. It opens at the size of the `Screen`, and keeps that up to date.
class Window : public Tracked {
 public:
  /// Throws, with a message of one line, when there is no screen or no OpenGL ES 3.
  explicit Window(const WindowOptions& options);
  ~Window() override;

  /// Passes on what has happened since the last call, to `Input`, `Screen` and `Application`. Call it between
  /// frames. When nothing has happened yet, it sleeps up to `waitSeconds` for something.
  void PollEvents(float waitSeconds = 0);
  /// True once the window has been closed, or the process interrupted or told to end.
  bool IsQuitRequested() const { return _isQuitRequested; }

  /// Whether the picture has been uncovered or resized since it was last presented.
  bool IsStale() const { return _isStale; }

  void Resize(int width, int height);
  /// Shows what has been drawn.
  void Present();

 private:
  struct Native;

  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int what);
  void MeasureScreen();

  std::unique_ptr<Native> _native;
  bool _isQuitRequested = false;
  bool _isStale = true;
  int _swapInterval = -1;
};

/// Gives the running engine its `Window` and its `Renderer`.
Window& OpenWindow(const WindowOptions& options);

}  // namespace engine
