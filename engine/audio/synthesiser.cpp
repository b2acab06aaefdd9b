#include "engine/audio/synthesiser.h"

namespace engine {
namespace {

/// Notes beyond this many at once are left out.
constexpr std::size_t kMostVoices = 64;
/// How fast the echo follows its input, per sample: each repeat is duller than the last.
constexpr float kEchoBrightness = 0.45f;

/// Equal power everywhere, and a gain of 1 in the middle.
Vec2 PanGains(float pan) { return {std::sqrt(1 - pan), std::sqrt(1 + pan)}; }

}  // namespace

Synthesiser::Synthesiser(std::shared_ptr<const Score> score, bool isLooping)
    : _score(std::move(score)),
      _isLooping(isLooping),
      _echoLine(static_cast<std::size_t>(_score->echoDelay * kSampleRate), Vec2(0)) {
  _voices.reserve(kMostVoices);
}

StereoBlock Synthesiser::Next() {
  StartDueNotes();
  StereoBlock block;
  block.fill(Vec2(0));
  MonoBlock echoInput{};
  for (Voice& voice : _voices) {
    const MonoBlock samples = voice.Next();
    const Vec2 gains = PanGains(voice.GetTone().pan);
    for (int i = 0; i < kBlockSize; ++i) {
      block[i] += gains * samples[i];
      echoInput[i] += voice.GetTone().echo * samples[i];
    }
  }
  std::erase_if(_voices, [](const Voice& voice) { return voice.IsOver(); });
  if (!_echoLine.empty()) AddEcho(block, echoInput);
  _time += kBlockSeconds;
  return block;
}

void Synthesiser::StartDueNotes() {
  if (_isLooping && _time >= _score->loopLength) {
    _time -= _score->loopLength;
    _nextNote = 0;
  }
  for (; _nextNote < _score->notes.size() && _score->notes[_nextNote].start <= _time; ++_nextNote) {
    const Score::Note& note = _score->notes[_nextNote];
    if (_voices.size() < kMostVoices) _voices.emplace_back(_score->tones[note.tone], note, _seeds());
  }
}

/// The repeats come from the left and the right in turn.
void Synthesiser::AddEcho(StereoBlock& block, const MonoBlock& input) {
  for (int i = 0; i < kBlockSize; ++i) {
    Vec2& delayed = _echoLine[_echoCursor];
    block[i] += delayed;
    _dulledEcho += (input[i] + delayed.y * _score->echoFeedback - _dulledEcho) * kEchoBrightness;
    delayed = {_dulledEcho, delayed.x * _score->echoFeedback};
    if (++_echoCursor == _echoLine.size()) _echoCursor = 0;
  }
}

}  // namespace engine
