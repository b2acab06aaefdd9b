#pragma once

#include <chrono>
#include <vector>

#include "tools/autoplay/game_run.h"

namespace playtest {

/// Times each frame of a run on the real clock, until its drawing is finished. What the pilot does between
/// frames is not counted.
class FrameMeter {
 public:
  struct Frame {
    double milliseconds;
    int triangles;
  };

  /// The run must not play on after the meter has ended.
  explicit FrameMeter(autoplay::GameRun& run);
  FrameMeter(const FrameMeter&) = delete;

  /// The frames since the last call.
  std::vector<Frame> Take();

 private:
  void EndFrame();

  std::chrono::steady_clock::time_point _start;
  std::vector<Frame> _frames;
};

using Timings = std::vector<FrameMeter::Frame>;

double MeanMilliseconds(const Timings& frames);
/// The time within which that share of the frames, 0..1, was done.
double Percentile(Timings frames, double share);
int MostTriangles(const Timings& frames);

}  // namespace playtest
