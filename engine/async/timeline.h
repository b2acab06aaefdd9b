#pragma once

#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays tracks along one stretch of game time, which can also be set by hand.
class TimelinePlayer : public Component {
 public:
  struct Track {
    float start = 0;
    float duration = 0;
    /// Gets the share of the track that lies behind, 0 to 1, whenever that changes.
    std::function<void(float)> apply;
  };

  /// Raised when it stops, on request or at its end.
  Signal<> stopped;

  void AddTrack(Track track);
  /// Where the last track ends, in seconds.
  float Duration() const;

  float CurrentTime() const { return _time; }
  /// Shows the tracks as they are at that time, playing or not.
  void SetTime(float seconds);

  bool IsPlaying() const { return _isPlaying; }
  /// Goes on from the current time.
  void Play() { _isPlaying = true; }
  void Pause() { _isPlaying = false; }
  /// Puts the time back to 0, and leaves what the tracks have changed as it is.
  void Stop();

 private:
  struct ShownTrack {
    Track track;
    float shownShare = 0;
  };

  void OnUpdate() override;

  std::vector<ShownTrack> _tracks;
  float _time = 0;
  bool _isPlaying = false;
};

}  // namespace engine
