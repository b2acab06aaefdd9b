#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/json.h"

namespace engine {

NAMED_ENUM(Wave, std::uint8_t, sine, triangle, square, saw, noise);
NAMED_ENUM(FilterKind, std::uint8_t, lowPass, bandPass, highPass);

/// One oscillator of an instrument. Times are seconds. A decay is the time in which what is left of a change
/// shrinks to about a third.
struct Tone {
  /// The pitch starts that far from the note, and settles on it.
  struct Slide {
    float semitones = 0;
    float decay = 1;
  };
  struct Vibrato {
    float semitones = 0;
    float hertz = 0;
  };
  /// A second sine bends the phase of a sine, which gives the overtones of wood, bells and metal.
  struct Modulation {
    float ratio = 1;
    float radians = 0;
    float decay = 1;
  };
  /// The cutoff, in hertz, starts at `from` and settles on `to`.
  struct Filter {
    FilterKind kind = FilterKind::lowPass;
    float from = 0;
    float to = 0;
    float decay = 1;
    float resonance = 0.7f;
  };

  Wave wave = Wave::sine;
  float volume = 1;
  /// Semitones above the note.
  float transpose = 0;
  /// -1 is left, 1 is right.
  float pan = 0;
  /// How much of it goes into the echo.
  float echo = 0;

  float attack = 0.003f;
  float decay = 1;
  float sustain = 0;
  float release = 0.03f;

  Slide slide;
  Vibrato vibrato;
  Modulation modulation;
  std::optional<Filter> filter;
};

/// Everything that a clip plays. docs/sound.md describes the JSON that it is read from.
struct Score {
  struct Note {
    float start = 0;
    /// Seconds until its release.
    float hold = 0;
    float hertz = 0;
    float volume = 1;
    /// An index into `tones`.
    std::size_t tone = 0;
  };

  static Score Read(const Json& json);

  std::vector<Tone> tones;
  /// By their starts.
  std::vector<Note> notes;
  /// 0 for no echo.
  float echoDelay = 0;
  float echoFeedback = 0;
  /// Where a loop starts over, while its last notes ring on.
  float loopLength = 0;
  /// Until the last note and its echo have died away.
  float length = 0;
};

}  // namespace engine
