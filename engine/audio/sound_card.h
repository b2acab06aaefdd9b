#pragma once

#include <cstdint>

namespace engine {

class AudioMixer;

/// The default sound card, which asks for the mixer's samples on a thread of its own.
class SoundCard {
 public:
  explicit SoundCard(AudioMixer& mixer);
  SoundCard(const SoundCard&) = delete;
  ~SoundCard();

  bool IsOpen() const { return _device != 0; }

 private:
  void Open(AudioMixer& mixer);

  bool _hasDriver = false;
  std::uint32_t _device = 0;
};

}  // namespace engine
