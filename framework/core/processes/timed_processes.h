#pragma once

#include "framework/core/processes/process.h"

namespace engine {
class Graphic;
}

namespace framework {

/// Runs for a number of seconds.
class TimedProcess : public Process {
 public:
  explicit TimedProcess(float duration) : _duration(duration) {}

  void Update(float dt) override;
  void OnBegin() override { _t = 0; }
  void OnTerminate() override;

  /// How much of its time has passed, 0..1.
  float TimePortion() const { return _duration > 0 ? _t / _duration : 1; }

 protected:
  /// After every step, and once more at the end.
  virtual void TimeUpdated() {}

 private:
  float _t = 0;
  float _duration;
};

/// Takes a number evenly from one value to another.
class InterpolateProcess : public TimedProcess {
 public:
  InterpolateProcess(float duration, float startValue, float endValue)
      : TimedProcess(duration), _startValue(startValue), _difference(endValue - startValue) {}

  float CurrentValue() const { return _startValue + _difference * TimePortion(); }

 private:
  float _startValue;
  float _difference;
};

/// Changes a graphic's alpha, and keeps its colour. It is cancelled when the graphic is destroyed.
class GraphicFadeProcess : public InterpolateProcess {
 public:
  GraphicFadeProcess(Graphic& graphic, float duration, float startAlpha, float endAlpha);
  /// From the alpha that the graphic has now.
  GraphicFadeProcess(Graphic& graphic, float duration, float endAlpha);

 private:
  void TimeUpdated() override;

  Ref<Graphic> _graphic;
};

/// Lets the picture fade in: by default the graphic that covers it goes from opaque to clear.
class FadeInProcess : public GraphicFadeProcess {
 public:
  using GraphicFadeProcess::GraphicFadeProcess;
  FadeInProcess(Graphic& graphic, float duration) : GraphicFadeProcess(graphic, duration, 1, 0) {}
};

/// Lets the picture fade out: by default the graphic that covers it goes from clear to opaque.
class FadeOutProcess : public GraphicFadeProcess {
 public:
  using GraphicFadeProcess::GraphicFadeProcess;
  FadeOutProcess(Graphic& graphic, float duration) : GraphicFadeProcess(graphic, duration, 0, 1) {}
};

}  // namespace framework
