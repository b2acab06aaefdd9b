#include "tools/autoplay/game_run.h"

#include <stdexcept>
#include <utility>

#include "content/game_setup.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window.h"
#include "engine/ui/fingers.h"
#include "game/world/game_controller.h"
#include "standins/standins.h"

namespace autoplay {
namespace {

constexpr double kLongestLoading = 60;
/// The game scene fills its houses and its road over its first frames.
constexpr double kSettlingSeconds = 1.5;

}  // namespace

GameRun::GameRun(RunOptions options) : _options(std::move(options)) { Launch(); }

void GameRun::Launch() {
  _engine.emplace(_options.engine);
  Log::SetEnabled(false);
  // Taken out of the options, so it runs for the first launch alone; a relaunch must find what the
  // game has saved.
  if (const auto prepare = std::exchange(_options.prepareSave, {})) prepare(Use<Preferences>());
  if (_options.hasWindow) OpenWindow({.isOffscreen = true});

  auto services = standins::StandinSettings::FromAssets();
  if (_options.alterServices) _options.alterServices(services);
  standins::Install(services);
  content::StartGame(_options.alterData);
}

void GameRun::Step(int frames) {
  for (; frames > 0; --frames) {
    for (const auto& call : beforeFrame) call();
    // A hitch lasts one frame: after Hitch(0.5f) this frame takes 0.5 s, and the next is back to
    // kFrame.
    const float seconds = std::exchange(_nextFrameSeconds, kFrame);
    _engine.value().Step(seconds);
    _seconds += seconds;
    for (const auto& call : afterFrame) call();
  }
}

void GameRun::StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

bool GameRun::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
  for (const double end = Seconds() + limitSeconds; !condition(); Step()) {
    if (Seconds() >= end) return false;
  }
  return true;
}

bool GameRun::IsInGame() const { return _engine && GameController::Instance(); }

void GameRun::FinishLoading() {
  const Fingers fingers([this] { Step(); });
  for (const double end = Seconds() + kLongestLoading; !IsInGame();) {
    if (Seconds() >= end) throw std::runtime_error("the game does not get past its loading scene");
    const SceneObject* card = Use<standins::Standins>().sheets.Current();
    // A tap plays its frames through the callback above. Without one, Step has to move the clock,
    // or the time limit would not be reached.
    if (!card || !fingers.Tap(card->Child("AdClose"))) Step();
  }
}

void GameRun::EnterGame() {
  FinishLoading();
  StepSeconds(kSettlingSeconds);
}

void GameRun::Quit() {
  _engine.value().Quit();
  Kill();
}

void GameRun::Kill() {
  // The engine goes first, so that faults from its teardown are counted. The sum must be taken
  // before Reset, which starts the log's own count afresh for the next launch.
  _engine.reset();
  _earlierFaults += Log::FaultCount();
  Log::Reset();
}

void GameRun::Relaunch() {
  Quit();
  Launch();
  EnterGame();
}

int GameRun::FaultCount() const { return _earlierFaults + Log::FaultCount(); }

}  // namespace autoplay
