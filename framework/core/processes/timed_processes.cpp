#include "framework/core/processes/timed_processes.h"

#include "engine/ui/graphic.h"

namespace framework {

void TimedProcess::Update(float dt) {
  _t += dt;
  if (_t >= _duration) return Terminate();
  TimeUpdated();
}

void TimedProcess::OnTerminate() {
  _t = _duration;
  TimeUpdated();
}

GraphicFadeProcess::GraphicFadeProcess(Graphic& graphic, float duration, float startAlpha, float endAlpha)
    : InterpolateProcess(duration, startAlpha, endAlpha), _graphic(graphic) {}

GraphicFadeProcess::GraphicFadeProcess(Graphic& graphic, float duration, float endAlpha)
    : GraphicFadeProcess(graphic, duration, graphic.color.a, endAlpha) {}

void GraphicFadeProcess::TimeUpdated() {
  if (!_graphic) return Cancel();
  _graphic->color.a = CurrentValue();
}

}  // namespace framework
