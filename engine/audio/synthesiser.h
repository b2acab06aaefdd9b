#pragma once

#include <memory>
#include <vector>

#include "engine/audio/voice.h"

namespace engine {

/// Performs a score block by block. It allocates nothing after it is made, so the sound card's thread may run
/// it.
class Synthesiser {
 public:
  Synthesiser(std::shared_ptr<const Score> score, bool isLooping);

  bool IsOver() const { return !_isLooping && _time > _score->length && _voices.empty(); }
  StereoBlock Next();

 private:
  void StartDueNotes();
  void AddEcho(StereoBlock& block, const MonoBlock& input);

  std::shared_ptr<const Score> _score;
  bool _isLooping;
  double _time = 0;
  std::size_t _nextNote = 0;
  std::mt19937 _seeds;
  std::vector<Voice> _voices;
  std::vector<Vec2> _echoLine;
  std::size_t _echoCursor = 0;
  float _dulledEcho = 0;
};

}  // namespace engine
