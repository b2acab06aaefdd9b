/*
 * Hooks into a run's frame callbacks to time the frames, then reduces a list of them to a mean, a
 * percentile or a triangle peak. The hooks hold a pointer to the meter, and Take hands over what
 * has gathered and leaves an empty list behind.
 */
#include "tools/playtest/bench/frame_meter.h"

#include <algorithm>
#include <utility>

#include "engine/render/renderer.h"

namespace playtest {

using std::chrono::steady_clock;

FrameMeter::FrameMeter(autoplay::GameRun& run) {
  run.beforeFrame.push_back([this] { _start = steady_clock::now(); });
  run.afterFrame.push_back([this] { EndFrame(); });
}

void FrameMeter::EndFrame() {
  auto& renderer = engine::Use<engine::Renderer>();
  if (renderer.isDrawing) renderer.Finish();
  const std::chrono::duration<double, std::milli> taken = steady_clock::now() - _start;
  _frames.push_back({taken.count(), renderer.isDrawing ? renderer.Stats().triangles : 0});
}

Timings FrameMeter::Take() { return std::exchange(_frames, {}); }

double MeanMilliseconds(const Timings& frames) {
  double sum = 0;
  for (const FrameMeter::Frame& frame : frames) sum += frame.milliseconds;
  return sum / frames.size();
}

double Percentile(Timings frames, double share) {
  // The list must not be empty. With 101 frames and a share of 0.99 the place is 99, counted from
  // zero.
  const auto place = frames.begin() + std::lround(share * (frames.size() - 1));
  std::ranges::nth_element(frames, place, {}, &FrameMeter::Frame::milliseconds);
  return place->milliseconds;
}

int MostTriangles(const Timings& frames) {
  return std::ranges::max(frames, {}, &FrameMeter::Frame::triangles).triangles;
}

}  // namespace playtest
