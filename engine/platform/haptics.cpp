/*
 * Plays vibrations as a list of steps on real time, with one motor call for each step. Requests
 * end up in Play, which replaces the running list and begins its first step. Update, run in the
 * audio phase, moves on when a step's time is up. An empty list means that nothing plays. With no
 * motor set the steps still run and the signal is still raised.
 */
#include "engine/platform/haptics.h"

#include <memory>

#include <SDL.h>

#include "engine/core/clock.h"
#include "engine/core/frame_phases.h"
#include "engine/core/math.h"
#include "engine/core/saturate.h"

namespace engine {
namespace {

constexpr Vibration Rest(float seconds) { return {0, 0, seconds}; }

std::vector<Vibration> StepsOf(HapticPreset preset) {
  constexpr Vibration kLight{0.3f, 0.8f, 0.04f};
  constexpr Vibration kMedium{0.6f, 0.5f, 0.08f};
  constexpr Vibration kHeavy{1, 0.3f, 0.16f};
  constexpr Vibration kGap = Rest(0.06f);
  switch (preset) {
    case HapticPreset::None: break;
    case HapticPreset::Selection: return {{0.4f, 1, 0.02f}};
    case HapticPreset::Success: return {kLight, kGap, kHeavy};
    case HapticPreset::Warning: return {kHeavy, kGap, kMedium};
    case HapticPreset::Failure: return {kMedium, kGap, kMedium, kGap, kHeavy, kGap, kLight};
    case HapticPreset::LightImpact: return {kLight};
    case HapticPreset::MediumImpact: return {kMedium};
    case HapticPreset::HeavyImpact: return {kHeavy};
  }
  return {};
}

/// The game controllers that are plugged in.
class Controllers {
 public:
  Controllers() { SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); }
  Controllers(const Controllers&) = delete;
  ~Controllers() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

  /// A controller has a heavy and a light motor; sharpness moves the weight from the one to the other.
  void Rumble(const Vibration& vibration) {
    // Either motor reaches full strength at a share of one half. Sharpness 0.25 drives the heavy
    // one at 1 and the light one at 0.5; sharpness 0.5 drives both in full.
    const auto strength = [&](float share) {
      return static_cast<Uint16>(vibration.intensity * Clamp01(2 * share) * SDL_MAX_UINT16);
    };
    for (SDL_GameController* controller : ThatRumble()) {
      SDL_GameControllerRumble(controller, strength(1 - vibration.sharpness), strength(vibration.sharpness),
                               SaturatingCast(vibration.seconds * 1000));
    }
  }

  /// Opens the new ones, which stay open until the subsystem ends.
  std::vector<SDL_GameController*> ThatRumble() {
    std::vector<SDL_GameController*> found;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      // Looks for an already open controller first, because opening it again would raise its
      // reference count on every call.
      SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
      if (!controller) controller = SDL_GameControllerOpen(i);
      if (controller && SDL_GameControllerHasRumble(controller)) found.push_back(controller);
    }
    return found;
  }
};

}  // namespace

Haptics::Haptics() {
  Use<FramePhases>().Add(Phase::Audio, [this] { Update(); });
}

Haptics::~Haptics() { Cancel(); }

void Haptics::ConnectToSystem() {
  // Both functions share this object, so the subsystem is released when the last copy of them
  // goes.
  const auto controllers = std::make_shared<Controllers>();
  SetMotor({.isPresent = [controllers] { return !controllers->ThatRumble().empty(); },
            .drive = [controllers](const Vibration& vibration) { controllers->Rumble(vibration); }});
}

void Haptics::SetMotor(Motor motor) {
  // Comes first so that the old motor is stopped while it can still be reached.
  Cancel();
  _motor = std::move(motor);
}

bool Haptics::HasVibrator() const { return _motor.isPresent && _motor.isPresent(); }

void Haptics::PlayContinuous(float intensity, float sharpness, float seconds, HapticPreset fallback) {
  if (!supportsContinuous) return PlayPreset(fallback);
  Play({{Clamp01(intensity), Clamp01(sharpness), std::max(seconds, 0.0f)}});
}

void Haptics::PlayPreset(HapticPreset preset) { Play(StepsOf(preset)); }

void Haptics::PlayPattern(const std::vector<float>& lengths, int repeatFrom) {
  std::vector<Vibration> steps;
  for (const float length : lengths) {
    const float seconds = std::max(length, 0.0f);
    // Even places rest and odd ones vibrate at the default intensity. Lengths 0, 0.2, 0.1 and 0.3
    // buzz for 0.2 s, pause for 0.1 s and buzz for 0.3 s.
    steps.push_back(steps.size() % 2 == 0 ? Rest(seconds) : Vibration{.seconds = seconds});
  }
  const bool repeats = repeatFrom >= 0 && repeatFrom < std::ssize(steps);
  Play(std::move(steps), repeats ? std::optional<std::size_t>(repeatFrom) : std::nullopt);
}

void Haptics::Cancel() {
  if (IsPlaying() && _motor.drive) _motor.drive(Rest(0));
  // An empty list makes IsPlaying false whatever the step index is.
  _steps.clear();
}

void Haptics::Play(std::vector<Vibration> steps, std::optional<std::size_t> repeatFrom) {
  // A preset without steps therefore stops what is running.
  if (steps.empty()) return Cancel();
  _steps = std::move(steps);
  _repeatFrom = repeatFrom;
  // A pattern that is to vibrate at once opens with a rest of no length.
  _step = _steps.size() > 1 && _steps.front() == Rest(0) ? 1 : 0;
  BeginStep();
}

void Haptics::BeginStep() {
  // A copy, since a listener to the signal below may start another request and replace the list.
  const Vibration step = _steps[_step];
  // Counts from now and not from the planned end of the last step, so a late frame stretches the
  // pattern instead of shortening the next step.
  _stepEnd = Time::RealNow() + step.seconds;
  if (_motor.drive) _motor.drive(step);
  if (step.intensity > 0) vibrated.Emit(step);
}

void Haptics::Update() {
  if (!IsPlaying() || Time::RealNow() < _stepEnd) return;
  // Moves at most one step a call, so repeated steps of no length cannot loop here forever. Four
  // steps that repeat from 2 run as 0, 1, 2, 3, 2, 3.
  const bool isLast = _step + 1 == _steps.size();
  if (isLast && !_repeatFrom) return Cancel();
  _step = isLast ? *_repeatFrom : _step + 1;
  BeginStep();
}

}  // namespace engine
