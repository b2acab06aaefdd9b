#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/signal.h"

namespace engine {

NAMED_ENUM(HapticPreset, std::uint8_t, None, Selection, Success, Warning, Failure, LightImpact, MediumImpact,
           HeavyImpact);

/// A stretch of even vibration, or of rest.
struct Vibration {
  /// 0..1.
  float intensity = 1;
  /// 0 is a dull rumble, 1 a crisp buzz.
  float sharpness = 0.5f;
  float seconds = 0;

  bool operator==(const Vibration&) const = default;
};

/// Vibrates whatever can: `Use<Haptics>()`. It plays on real time, and each request replaces the last.
/// Without hardware it goes through the same motions.
class Haptics {
 public:
  /// What shakes. A vibration of no intensity stops it.
  struct Motor {
    std::function<bool()> isPresent;
    std::function<void(const Vibration&)> drive;
  };

  /// Raised as each stretch that is not a rest begins.
  Signal<Vibration> vibrated;
  /// False for a motor that only knows on and off, on which `PlayContinuous` plays its fallback.
  bool supportsContinuous = true;

  Haptics();
  ~Haptics();

  /// Rumbles every game controller that is plugged in, now or later.
  void ConnectToSystem();
  void SetMotor(Motor motor);
  bool HasVibrator() const;

  void PlayContinuous(float intensity, float sharpness, float seconds,
                      HapticPreset fallback = HapticPreset::None);
  void PlayPreset(HapticPreset preset);
  /// Lengths in seconds, in turn of rest and of vibration. After the last it goes on at the index
  /// `repeatFrom`, if there is such an index.
  void PlayPattern(const std::vector<float>& lengths, int repeatFrom = -1);
  void Cancel();

  /// Whether a request is still running, be it in one of its rests.
  bool IsPlaying() const { return _step < _steps.size(); }

 private:
  void Play(std::vector<Vibration> steps, std::optional<std::size_t> repeatFrom = {});
  void BeginStep();
  void Update();

  Motor _motor;
  std::vector<Vibration> _steps;
  std::optional<std::size_t> _repeatFrom;
  std::size_t _step = 0;
  double _stepEnd = 0;
};

}  // namespace engine
