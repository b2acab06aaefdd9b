/*
 * Passes play, stop and pause on to the timeline player, and rewinds by tweening the player's time
 * to zero and then stopping it.
 */
#include "game/world/effects/timeline_manager.h"

#include "engine/async/timeline.h"
#include "engine/async/tween.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace game {

void TimelineManager::OnValidate() { _director = Object().Find<TimelinePlayer>(); }

void TimelineManager::PlayTimline() { _director->Play(); }

void TimelineManager::Stop() { _director->Stop(); }

void TimelineManager::Pause() { _director->Pause(); }

void TimelineManager::OnCameraStart() { Log::Info("Active virtual camera"); }

void TimelineManager::Rewind(float seconds, float delay) {
  // The start time is read at the call, not when the delay is over.
  Tweens::Value(this, _director->CurrentTime(), 0.0f, seconds, [this](float time) { OnValueUpdated(time); })
      .SetDelay(delay)
      .OnComplete([this] { OnValueComplete(); });
}

void TimelineManager::OnValueUpdated(float time) { _director->SetTime(time); }

}  // namespace game
