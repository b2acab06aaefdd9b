#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "standins/standin_settings.h"
#include "tools/autoplay/prelude.h"

namespace engine {
class Preferences;
}

namespace game {
struct GameData;
}

namespace autoplay {

struct RunOptions {
  /// The seed, the screen and the save file. Without a file, a relaunch is a first launch again.
  EngineOptions engine;
  /// Draws offscreen. `Use<Renderer>().isDrawing = false` lets frames pass undrawn.
  bool hasWindow = false;
  /// Writes stored values before the first launch reads them.
  std::function<void(Preferences&)> prepareSave;
  /// These two apply to every launch.
  std::function<void(GameData&)> alterData;
  std::function<void(standins::StandinSettings&)> alterServices;
};

/// The whole game on a fake clock, from launch to launch. Only one may exist at a time.
class GameRun {
 public:
  static constexpr float kFrame = 1.0f / 60;

  /// Called before and after every frame. They must not play frames themselves.
  std::vector<std::function<void()>> beforeFrame;
  std::vector<std::function<void()>> afterFrame;

  /// Launches the game. It stands at the start of the loading scene, where `Profile()` can be changed.
  explicit GameRun(RunOptions options = {});

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  /// Makes the next frame come late, as on a busy machine.
  void Hitch(float seconds) { _nextFrameSeconds = seconds; }
  /// Steps until the condition holds, and says whether it did in time.
  bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 10);

  /// Sits through the loading scene and closes its advertisement. The game scene has then been built, and has
  /// not played a frame. Throws when it does not come.
  void FinishLoading();
  /// The same, if need be, and on until the houses, the bots and the road are in place.
  void EnterGame();
  bool IsInGame() const;

  /// As closing the window does: the game saves and ends.
  void Quit();
  /// Ends the game without a word, as a crash does.
  void Kill();
  /// Starts the ended game again, at the loading scene.
  void Launch();
  /// Quits, launches and enters the game.
  void Relaunch();

  /// The time played in all launches, pauses included.
  double Seconds() const { return _seconds; }
  /// The exceptions that have left a hook or a routine in all launches.
  int FaultCount() const;

 private:
  RunOptions _options;
  std::optional<Engine> _engine;
  double _seconds = 0;
  float _nextFrameSeconds = kFrame;
  int _earlierFaults = 0;
};

}  // namespace autoplay
