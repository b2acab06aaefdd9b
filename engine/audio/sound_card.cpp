#include "engine/audio/sound_card.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// Samples per side that the card asks for at a time: 23 ms, which a busy machine can keep up with.
constexpr int kBufferSize = 1024;

/// Discards what is written to stderr while it lives. Without a card, ALSA fills half a screen.
class QuietStderr {
 public:
  QuietStderr() : _kept(dup(STDERR_FILENO)) {
    if (_kept < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietStderr(const QuietStderr&) = delete;
  ~QuietStderr() {
    if (_kept < 0) return;
    dup2(_kept, STDERR_FILENO);
    close(_kept);
  }

 private:
  int _kept;
};

void Fill(void* mixer, Uint8* bytes, int size) {
  static_cast<AudioMixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

SoundCard::SoundCard(AudioMixer& mixer) {
  Open(mixer);
  if (IsOpen()) {
    SDL_PauseAudioDevice(_device, false);
  } else {
    Log::Info("There is no sound: {}", SDL_GetError());
  }
}

SoundCard::~SoundCard() {
  if (IsOpen()) SDL_CloseAudioDevice(_device);
  if (_hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundCard::Open(AudioMixer& mixer) {
  const QuietStderr quiet;
  const SDL_AudioSpec format{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kBufferSize,
                             .callback = Fill,
                             .userdata = &mixer};
  _hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (_hasDriver) _device = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
}

}  // namespace engine
