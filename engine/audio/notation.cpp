/*
 * Turns the text of a track into notes that are placed and measured in steps. Bars are split into
 * words, and each word takes one step, whether it is a chord, a rest or a prolongation. Patterns
 * are appended to the same melody, so the step count runs on across bars and repeats.
 */
#include "engine/audio/notation.h"

#include <charconv>
#include <sstream>

namespace engine {
namespace {

constexpr float kA4Hertz = 440;
constexpr float kSoftVolume = 0.5f;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) {
    // Dropping empty pieces lets doubled spaces and a bar line at either end pass without adding
    // steps or bars.
    if (!piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

/// For a name such as "C4", "F#5" or "Bb2". "x" is for instruments without a pitch.
std::optional<float> HertzOf(std::string_view name) {
  if (name == "x") return kA4Hertz;
  // A letter's index is its distance from C in semitones, with spaces for the black keys: F is at
  // 5, A at 9.
  constexpr std::string_view kSemitones = "C D EF G A B";
  if (name.size() < 2 || name.back() < '0' || name.back() > '8') return std::nullopt;
  const std::size_t letter = kSemitones.find(name.front());
  const std::string_view accidental = name.substr(1, name.size() - 2);
  if (letter == kSemitones.npos || (accidental != "" && accidental != "#" && accidental != "b")) {
    return std::nullopt;
  }
  const int aboveC = static_cast<int>(letter) + (accidental == "#") - (accidental == "b");
  // For "F#5" this is 440 * 2^(1 + (6 - 9) / 12), about 740 Hz.
  return kA4Hertz * std::exp2((name.back() - '4') + (aboveC - 9) / 12.0f);
}

void AddStep(Melody& melody, std::string word, const Json& source) {
  const int step = melody.steps++;
  if (word == ".") return;
  if (word == "-") {
    // Only notes that end exactly here grow, so a whole chord is held: in "C4+E4 - -" both reach 3
    // steps. After a rest nothing matches, and the dash is one more rest.
    for (Melody::Note& note : melody.notes) note.steps += note.start + note.steps == step;
    return;
  }
  const bool isSoft = word.ends_with('?');
  if (isSoft) word.pop_back();
  for (const std::string& name : Split(word, '+')) {
    const std::optional<float> hertz = HertzOf(name);
    if (!hertz) source.Fail(fmt::format("\"{}\" is not a note", name));
    melody.notes.push_back({.start = step, .hertz = *hertz, .volume = isSoft ? kSoftVolume : 1});
  }
}

void AddBars(Melody& melody, const Json& text, int stepsPerBar) {
  for (const std::string& bar : Split(text.As<std::string>(), '|')) {
    const std::vector<std::string> words = Split(bar, ' ');
    if (stepsPerBar != 0 && std::ssize(words) != stepsPerBar) {
      text.Fail(fmt::format("the bar \"{}\" does not have {} steps", bar, stepsPerBar));
    }
    for (const std::string& word : words) AddStep(melody, word, text);
  }
}

/// The 4 of "verse*4", and 1 for "verse".
int RepeatsOf(std::string_view entry, const Json& order) {
  const std::size_t star = entry.find('*');
  if (star == entry.npos) return 1;
  // The narrow type bounds the repeats: "verse*300" does not fit and is refused, while "verse*0"
  // is accepted and plays nothing.
  std::uint8_t count = 0;
  const auto [end, error] = std::from_chars(entry.data() + star + 1, entry.data() + entry.size(), count);
  if (error != std::errc() || end != entry.data() + entry.size()) {
    order.Fail(fmt::format("\"{}\" has no count after its star", entry));
  }
  return count;
}

}  // namespace

Melody Melody::Read(const Json& track, int stepsPerBar) {
  Melody melody;
  if (!track.Has("patterns")) {
    AddBars(melody, track["notes"], stepsPerBar);
    return melody;
  }
  const Json order = track["order"];
  for (const std::string& entry : Split(order.As<std::string>(), ' ')) {
    const Json pattern = track["patterns"][entry.substr(0, entry.find('*'))];
    for (int i = RepeatsOf(entry, order); i > 0; --i) AddBars(melody, pattern, stepsPerBar);
  }
  return melody;
}

}  // namespace engine
