/*
 * Moves a clamped time forward each frame while playing, and passes each track its new share when
 * that differs from the one last shown.
 */
#include "engine/async/timeline.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace engine {
namespace {

float ShareAt(const TimelinePlayer::Track& track, float time) {
  // Tested first, so a track without duration jumps from 0 to 1 at its start and is never divided
  // by 0.
  if (time >= track.start + track.duration) return 1;
  return time <= track.start ? 0 : (time - track.start) / track.duration;
}

}  // namespace

void TimelinePlayer::AddTrack(Track track) { _tracks.push_back({std::move(track)}); }

float TimelinePlayer::Duration() const {
  float end = 0;
  for (const ShownTrack& shown : _tracks) end = std::max(end, shown.track.start + shown.track.duration);
  return end;
}

void TimelinePlayer::SetTime(float seconds) {
  _time = std::clamp(seconds, 0.0f, Duration());
  for (auto& [track, shownShare] : _tracks) {
    const float share = ShareAt(track, _time);
    if (std::exchange(shownShare, share) != share) track.apply(share);
  }
}

void TimelinePlayer::Stop() {
  _isPlaying = false;
  // Set directly, not through `SetTime`, which would apply the tracks at 0.
  _time = 0;
  stopped.Emit();
}

void TimelinePlayer::OnUpdate() {
  if (!_isPlaying) return;
  SetTime(_time + Time::Delta());
  // Asked again because a track's `apply` may have paused or stopped the player during `SetTime`.
  if (_isPlaying && _time >= Duration()) Stop();
}

}  // namespace engine
