/*
 * Reads a clip's JSON into a flat list of timed notes and the tones that play them, refusing
 * numbers outside their ranges. Score::Read takes the timing first, because AddTrack needs it to
 * turn a melody's steps into seconds. Once the tracks are in, the notes are sorted, and the loop
 * length is set before LengthOf, which starts from it.
 */
#include "engine/audio/score.h"

#include "engine/audio/notation.h"

namespace engine {
namespace {

struct Range {
  float min, max;
};

constexpr Range kShare{0, 1};
constexpr Range kGain{0, 8};
/// A shorter attack or release would click.
constexpr Range kTime{0.001f, 30};
constexpr Range kSemitones{-72, 72};
constexpr Range kCutoff{20, 18000};
/// The level at which an echo counts as gone.
constexpr float kInaudible = 0.002f;

/// Without a fallback the key is required.
float Number(const Json& object, std::string_view key, Range range, std::optional<float> fallback = {}) {
  // The fallback is returned without a range check, so a caller has to pass one that is valid.
  if (fallback && !object.Has(key)) return *fallback;
  const float value = object.Get<float>(key);
  if (value < range.min || value > range.max) {
    object[key].Fail(fmt::format("expected a number from {} to {}", range.min, range.max));
  }
  return value;
}

Tone::Filter ReadFilter(const Json& json) {
  json.AllowOnly({"kind", "from", "to", "decay", "resonance"});
  Tone::Filter filter;
  filter.kind = json.Get("kind", filter.kind);
  filter.to = Number(json, "to", kCutoff);
  // `to` is read first because it is the fallback here: a filter that gives only "to": 800 stays
  // at 800 Hz throughout.
  filter.from = Number(json, "from", kCutoff, filter.to);
  filter.decay = Number(json, "decay", kTime, filter.decay);
  filter.resonance = Number(json, "resonance", {0.5f, 20}, filter.resonance);
  return filter;
}

void ReadEffects(const Json& json, Tone& tone) {
  if (const auto slide = json.Find("slide")) {
    tone.slide = {Number(*slide, "semitones", kSemitones), Number(*slide, "decay", kTime)};
  }
  if (const auto vibrato = json.Find("vibrato")) {
    tone.vibrato = {Number(*vibrato, "semitones", kSemitones), Number(*vibrato, "hertz", {0, 100})};
  }
  if (const auto modulation = json.Find("modulation")) {
    // This relies on ReadTone having set the wave already. The default is a sine, so an earlier
    // call would let any wave through.
    if (tone.wave != Wave::sine) modulation->Fail("only a sine can be modulated");
    tone.modulation = {Number(*modulation, "ratio", {0, 32}), Number(*modulation, "radians", {0, 32}),
                       Number(*modulation, "decay", kTime)};
  }
  if (const auto filter = json.Find("filter")) tone.filter = ReadFilter(*filter);
}

Tone ReadTone(const Json& json) {
  json.AllowOnly({"wave", "volume", "transpose", "pan", "echo", "attack", "decay", "sustain", "release",
                  "slide", "vibrato", "modulation", "filter"});
  Tone tone;
  tone.wave = json.Get<Wave>("wave");
  tone.volume = Number(json, "volume", kGain);
  tone.transpose = Number(json, "transpose", kSemitones, tone.transpose);
  tone.pan = Number(json, "pan", {-1, 1}, tone.pan);
  tone.echo = Number(json, "echo", kShare, tone.echo);
  tone.attack = Number(json, "attack", kTime, tone.attack);
  tone.decay = Number(json, "decay", kTime, tone.decay);
  tone.sustain = Number(json, "sustain", kShare, tone.sustain);
  tone.release = Number(json, "release", kTime, tone.release);
  ReadEffects(json, tone);
  return tone;
}

/// When the steps of a score fall.
struct Beat {
  // Only odd steps are late: with steps of 0.2 s and a swing of 0.25, step 2 falls at 0.4 s and
  // step 3 at 3.25 * 0.2 = 0.65 s.
  float TimeOf(int step) const { return (step + (step % 2) * swing) * stepSeconds; }

  float stepSeconds;
  /// The share of a step by which every second one is late.
  float swing;
  int stepsPerBar;
};

/// Returns how many steps the track has.
int AddTrack(Score& score, const Json& track, const Beat& beat, float volume) {
  track.AllowOnly({"name", "tones", "gate", "notes", "patterns", "order"});
  const Melody melody = Melody::Read(track, beat.stepsPerBar);
  const float gate = Number(track, "gate", {0.01f, 16}, 1);
  // Each tone plays the whole melody, so a track of 3 tones and 10 notes adds 30 notes to the
  // score.
  for (const Json& tone : track["tones"].Items()) {
    for (const Melody::Note& note : melody.notes) {
      const float start = beat.TimeOf(note.start);
      // Measured between two swung times, so a note keeps to its place: with the same 0.2 s and
      // 0.25, step 0 lasts 0.25 s and step 1 only 0.15 s. A gate below 1 shortens that, and one
      // above 1 overlaps the next step.
      const float hold = (beat.TimeOf(note.start + note.steps) - start) * gate;
      // The size is the index that this tone gets when it is pushed after the loop, so that push
      // must stay behind it.
      score.notes.push_back({start, hold, note.hertz, note.volume * volume, score.tones.size()});
    }
    score.tones.push_back(ReadTone(tone));
  }
  return melody.steps;
}

float LengthOf(const Score& score) {
  // Solves feedback^n = kInaudible for n and adds the first echo: a feedback of 0.5 gives 1 +
  // 8.97, so a delay of 0.3 s rings for about 3 s. The limit of 0.9 on feedback keeps the divisor
  // away from log(1) = 0.
  const float repeats =
      1 + (score.echoFeedback > 0 ? std::log(kInaudible) / std::log(score.echoFeedback) : 0);
  // Starting from the loop length makes rests at the end count as part of the clip.
  float length = score.loopLength;
  for (const Score::Note& note : score.notes) {
    const Tone& tone = score.tones[note.tone];
    const float echoTail = tone.echo > 0 ? score.echoDelay * repeats : 0;
    length = std::max(length, note.start + note.hold + tone.release + echoTail);
  }
  return length;
}

}  // namespace

Score Score::Read(const Json& json) {
  json.AllowOnly({"step", "swing", "stepsPerBar", "volume", "echo", "tracks"});
  const Beat beat{Number(json, "step", kTime), Number(json, "swing", {0, 0.5f}, 0),
                  json.Get("stepsPerBar", 0)};
  const float volume = Number(json, "volume", kGain, 1);

  Score score;
  if (const auto echo = json.Find("echo")) {
    score.echoDelay = Number(*echo, "delay", {0.01f, 1});
    score.echoFeedback = Number(*echo, "feedback", {0, 0.9f});
  }
  int steps = 0;
  for (const Json& track : json["tracks"].Items()) {
    const int trackSteps = AddTrack(score, track, beat, volume);
    // Without stepsPerBar the tracks may differ in length, and the longest one sets the loop.
    if (beat.stepsPerBar != 0 && steps != 0 && trackSteps != steps) {
      track.Fail(fmt::format("it has {} steps, and the track before it {}", trackSteps, steps));
    }
    steps = std::max(steps, trackSteps);
  }
  if (score.notes.empty()) json.Fail("there is no note");
  // Notes were added tone by tone and are out of order in time. Sorting them leaves their tone
  // indices valid, since the tones do not move.
  std::ranges::stable_sort(score.notes, {}, &Note::start);
  score.loopLength = steps * beat.stepSeconds;
  score.length = LengthOf(score);
  return score;
}

}  // namespace engine
