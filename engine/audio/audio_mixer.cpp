/*
 * Keeps two records of a playing sound under one id: a booking, which counts down in the frames'
 * time and answers IsPlaying, and a channel in the mix, which makes the samples. Play adds the
 * pair, Stop fades the channel, and Update removes both once the card has had time to finish.
 * Render runs on the card's thread, so changes to the mix take the mutex; the bookings belong to
 * the frames and need none.
 */
#include "engine/audio/audio_mixer.h"

#include <mutex>

#include "engine/audio/mix.h"
#include "engine/audio/sound_card.h"
#include "engine/core/clock.h"
#include "engine/core/frame_phases.h"
#include "engine/platform/application.h"

namespace engine {
namespace {

/// The sound card runs behind the frames, so a channel stays this many seconds beyond its end.
constexpr float kLinger = 0.5f;

float GainOf(float decibels) { return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20); }

}  // namespace

struct AudioMixer::State {
  /// A channel as the game sees it: by the frames' time, heard or not.
  struct Booking {
    int id;
    Lifeline owner;
    float secondsLeft;
  };

  void Stop(Booking& booking) {
    booking.secondsLeft = 0;
    const std::lock_guard lock(mutex);
    // The search succeeds because callers pass only bookings with time left, while Update drops a
    // channel only at -kLinger. Volume is a target, so the channel's fader glides down to it.
    std::ranges::find(mix.channels, booking.id, &Mix::Channel::id)->volume = 0;
  }

  std::vector<Booking> bookings;
  int lastId = 0;
  std::array<float, enumCount<AudioGroup>> decibels{};

  /// Held for every change of `mix`.
  std::mutex mutex;
  Mix mix;
  std::optional<SoundCard> soundCard;
};

AudioMixer::AudioMixer() : _state(std::make_unique<State>()) {
  Use<FramePhases>().Add(Phase::Audio, [this] { Update(); });
}

// The card's thread has to end while the state is still whole.
AudioMixer::~AudioMixer() { _state->soundCard.reset(); }

bool AudioMixer::ConnectToSystem() { return _state->soundCard.emplace(*this).IsOpen(); }

bool AudioMixer::SetVolume(std::string_view parameter, float decibels) {
  const std::optional<AudioGroup> group = EnumFromName<AudioGroup>(parameter);
  if (!group) return false;
  _state->decibels[IndexOf(*group)] = decibels;
  const std::lock_guard lock(_state->mutex);
  _state->mix.groupGains[IndexOf(*group)] = GainOf(decibels);
  return true;
}

float AudioMixer::Volume(AudioGroup group) const { return _state->decibels[IndexOf(group)]; }

void AudioMixer::Play(const Tracked* owner, Playback playback) {
  if (!playback.clip) return;
  const int id = ++_state->lastId;
  // Infinity minus a frame's time stays infinity, so a loop ends only through Stop, whether the
  // game calls it or Update does for a dead owner.
  const float seconds = playback.isLooping ? std::numeric_limits<float>::infinity() : playback.clip.Length();
  _state->bookings.push_back({id, owner->Life(), seconds});
  // The fader starts at its target, 0.5 * 0.1 = 0.05 for volume 0.5 at -20 decibels, so the clip's
  // own attack is not softened.
  Mix::Channel channel{id, Synthesiser(playback.clip.GetScore(), playback.isLooping), playback.group,
                       playback.volume, Fader(playback.volume * GainOf(Volume(playback.group)))};
  {
    const std::lock_guard lock(_state->mutex);
    _state->mix.channels.push_back(std::move(channel));
  }
  // Raised after the lock is released, so that a listener can play or stop sounds itself without a
  // deadlock.
  played.Emit(playback);
}

void AudioMixer::Stop(const Tracked* owner) {
  for (State::Booking& booking : _state->bookings) {
    if (booking.owner == owner->Life() && booking.secondsLeft > 0) _state->Stop(booking);
  }
}

bool AudioMixer::IsPlaying(const Tracked* owner) const {
  return std::ranges::any_of(_state->bookings, [&](const State::Booking& booking) {
    return booking.owner == owner->Life() && booking.secondsLeft > 0;
  });
}

void AudioMixer::Render(std::span<float> samples) {
  const std::lock_guard lock(_state->mutex);
  _state->mix.Render(samples);
}

void AudioMixer::Update() {
  const bool isPaused = Use<Application>().IsPaused();
  // Only this method writes the flag, so comparing it needs no lock; the write does, because the
  // card's thread reads it.
  if (isPaused != _state->mix.isPaused) {
    const std::lock_guard lock(_state->mutex);
    _state->mix.isPaused = isPaused;
  }
  if (isPaused) return;

  for (State::Booking& booking : _state->bookings) {
    booking.secondsLeft -= Time::RealDelta();
    if (!booking.owner.IsAlive() && booking.secondsLeft > 0) _state->Stop(booking);
    if (booking.secondsLeft > -kLinger) continue;
    const std::lock_guard lock(_state->mutex);
    std::erase_if(_state->mix.channels,
                  [&](const Mix::Channel& channel) { return channel.id == booking.id; });
  }
  std::erase_if(_state->bookings, [](const auto& booking) { return booking.secondsLeft <= -kLinger; });
}

}  // namespace engine
