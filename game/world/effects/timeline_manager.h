#pragma once

#include "engine/scene/component.h"
#include "game/fwd.h"

namespace game {

/// Works the timeline player on its object, for whatever a scene binds to it.
class TimelineManager : public Component {
 public:
  void PlayTimline();
  void Stop();
  void Pause();
  /// Both run the timeline back to its start and stop it: slowly, and in a flash.
  void RewindTimeline() { Rewind(1.5f, 0); }
  void RewindTimelineFlash() { Rewind(0.1f, 0.01f); }
  void OnCameraStart();

 private:
  void OnValidate() override;
  void Rewind(float seconds, float delay);
  void OnValueUpdated(float time);
  void OnValueComplete() { Stop(); }

  Ref<TimelinePlayer> _director;
};

}  // namespace game
