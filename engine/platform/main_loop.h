#pragma once

namespace engine {

class Engine;
class Window;

/// Plays frames in real time, at the application's target frame rate, until the window asks to quit; then
/// quits the engine. It sleeps between frames, and nearly all the time while the window is out of focus.
/// An asset that proves broken in play also quits it, which saves the progress, and then throws `DataError`.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace engine
