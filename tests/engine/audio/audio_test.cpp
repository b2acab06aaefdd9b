/*
 * Renders the mixer into a buffer and judges the sound by measuring samples: pitch by zero
 * crossings, volume by peaks, clicks by jumps and loudness by power. Stepping the engine moves the
 * clock that decides whether a source is playing, while Listen moves the mixer's output, so a test
 * has to advance each of them as it needs. Most tests use a plain sine whose levels are easy to
 * predict; the last one measures the game's own sound files.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/score.h"
#include "engine/platform/application.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using Samples = std::span<const float>;

// Left and right samples alternate, so a second holds two for each tick of the sample rate.
constexpr int kSamplesPerSecond = 2 * kSampleRate;

float Peak(Samples samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// The largest step from one sample to the next on the same side. A click is a large one.
float LargestJump(Samples samples) {
  float jump = 0;
  for (std::size_t i = 2; i < samples.size(); ++i)
    jump = std::max(jump, std::abs(samples[i] - samples[i - 2]));
  return jump;
}

/// The mean power of the loudest tenth of a second, in decibels.
float Loudness(Samples samples) {
  constexpr std::size_t kWindow = kSamplesPerSecond / 10;
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // A running sum: each sample adds its square and the one leaving the window takes its own
    // away, so the window is not summed again at each step.
    energy += samples[i] * samples[i] - (i < kWindow ? 0 : samples[i - kWindow] * samples[i - kWindow]);
    most = std::max(most, energy);
  }
  // The sum is divided by a full window even if the sound is shorter, so a brief sound measures
  // lower. A sine with peak 0.25 has power 0.03125, about -15 decibels.
  return static_cast<float>(10 * std::log10(most / kWindow));
}

class AudioTest : public EngineTest {
 protected:
  /// A steady sine at a quarter of full scale, with half a second to a step.
  static AudioClip Hum(std::string_view notes = "A3 -") {
    const std::string text = fmt::format(R"({{"step": 0.5, "tracks": [{{"notes": "{}",
        "tones": [{{"wave": "sine", "volume": 0.25, "sustain": 1}}]}}]}})",
                                         notes);
    return {"hum", Json::Parse(text, "hum.json")};
  }

  /// Adds to the recording, and returns the second half of what was added: by then fades are over.
  Samples Listen(float seconds) {
    // Rounding to whole pairs before doubling keeps left and right in step.
    const std::size_t count = 2 * static_cast<std::size_t>(seconds * kSampleRate);
    recording.resize(recording.size() + count);
    mixer.Render(std::span(recording).last(count));
    // The result points into recording, and the next call may move that memory, so use it before
    // listening again.
    return Samples(recording).last(count / 2);
  }

  /// The hum itself moves by up to 0.008 a sample.
  void ExpectNoClick() const { EXPECT_LT(LargestJump(recording), 0.02f); }

  AudioMixer& mixer = Use<AudioMixer>();
  AudioSource& source = Make("speaker").Add<AudioSource>();
  std::vector<float> recording;
};

TEST_F(AudioTest, NotesSoundAtTheirPitchAndTime) {
  source.PlayOneShot(Hum("A3 . | C#5 -"));
  for (const float hertz : {220.0f, 0.0f, 554.4f, 554.4f, 0.0f}) {
    const Samples samples = Listen(0.5f);
    int rises = 0;
    // Looks at the left side alone and counts upward crossings, one for each period. Listen
    // returns a quarter of a second, so 220 hertz gives 55.
    for (std::size_t i = 2; i < samples.size(); i += 2) rises += samples[i - 2] <= 0 && samples[i] > 0;
    EXPECT_NEAR(rises, hertz / 4, 1);
  }
}

TEST_F(AudioTest, AFaultyClipNamesItsFileAndKey) {
  EXPECT_THAT([] { Hum("A3 H3"); }, testing::ThrowsMessage<DataError>(
                                        testing::StrEq("hum.json: tracks[0].notes: \"H3\" is not a note")));
  EXPECT_THROW(Hum(". ."), DataError);
}

TEST_F(AudioTest, OneShotsAddUpAndTheLimiterHoldsThemInRange) {
  const AudioClip hum = Hum();
  for (int i = 0; i < 2; ++i) source.PlayOneShot(hum);
  EXPECT_NEAR(Peak(Listen(0.1f)), 0.5f, 0.01f);
  for (int i = 0; i < 30; ++i) source.PlayOneShot(hum);
  // 32 hums would add up to 8 without the limiter.
  EXPECT_GT(Peak(Listen(0.5f)), 0.7f);
  EXPECT_LT(Peak(recording), 1);
}

TEST_F(AudioTest, EachGroupFollowsItsOwnVolume) {
  source.PlayOneShot(Hum());
  source.group = AudioGroup::music;
  source.PlayOneShot(Hum());
  // 0.1 seconds is exactly 22 periods of 220 hertz and would end on a zero, where a click could
  // not be heard. The extra millisecond cuts near a crest.
  Listen(0.101f);
  EXPECT_TRUE(mixer.SetVolume("music", kSilentDecibels));
  EXPECT_TRUE(mixer.SetVolume("sound", -6));
  EXPECT_FALSE(mixer.SetVolume("voices", 0));
  // The first hum keeps the group it started in, although source.group has changed since. At -6
  // decibels its 0.25 is halved.
  EXPECT_NEAR(Peak(Listen(0.1f)), 0.125f, 0.002f);
  ExpectNoClick();
}

TEST_F(AudioTest, APauseIsSilentAndTheSoundGoesOnAfterIt) {
  source.PlayOneShot(Hum());
  Listen(0.101f);
  Use<Application>().SetPaused(PauseReason::Covered, true);
  StepSeconds(3);
  EXPECT_EQ(Peak(Listen(3)), 0);
  Use<Application>().SetPaused(PauseReason::Covered, false);
  // The hum lasts 1 second and the pause does not use it up: it still plays after 0.9 seconds and
  // has ended after 1.1.
  StepSeconds(0.9);
  EXPECT_GT(Peak(Listen(0.5f)), 0.2f);
  EXPECT_TRUE(source.IsPlaying());
  StepSeconds(0.2);
  EXPECT_FALSE(source.IsPlaying());
  ExpectNoClick();
}

TEST_F(AudioTest, ALoopPlaysFromEnablingToDisabling) {
  int starts = 0;
  mixer.played.Connect(&source, [&](const AudioMixer::Playback&) { ++starts; });
  source.SetEnabled(false);
  source.clip = Hum();
  source.loop = source.playOnEnable = true;
  // Playing a disabled source starts nothing, so the count of starts stays at the one from
  // enabling.
  source.Play();
  source.SetEnabled(true);
  StepSeconds(5);
  EXPECT_GT(Peak(Listen(4.501f)), 0.2f);
  EXPECT_TRUE(source.IsPlaying());

  source.SetEnabled(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(Peak(Listen(0.1f)), 0);
  EXPECT_EQ(starts, 1);
  ExpectNoClick();
}

TEST_F(AudioTest, TheShippedSoundsAreCleanAndTheMusicLiesUnderTheEffects) {
  source.clip = AudioClip::Load("music");
  source.loop = true;
  source.Play();
  const float loopLength = source.clip.GetScore()->loopLength;
  EXPECT_GE(loopLength, 30);
  Listen(loopLength + 1);
  const float musicLoudness = Loudness(recording);
  // The recording ends 1 second after the loop's seam. These 400 samples lie 200 on each side of
  // it, and justBefore holds the 400 that precede them.
  const Samples aroundTheSeam = Samples(recording).last(kSamplesPerSecond + 200).first(400);
  const Samples justBefore = Samples(recording).last(kSamplesPerSecond + 600).first(400);
  const Samples opening = Samples(recording).first(200);
  EXPECT_LT(LargestJump(aroundTheSeam), LargestJump(justBefore) + 1.5f * LargestJump(opening))
      << "the seam should be no more than the first notes on top of the last";
  source.Stop();
  // Lets the music fade out before the effects are measured.
  Listen(0.1f);

  const std::vector<std::string> files = Assets::List("sounds");
  EXPECT_GE(files.size(), 12u);
  for (const std::string& file : files) {
    const AudioClip clip = AudioClip::Load(std::filesystem::path(file).stem().string());
    if (clip.Name() == "music") continue;
    SCOPED_TRACE(file);
    // The checks below measure the whole recording, so it must hold this one effect.
    recording.clear();
    source.PlayOneShot(clip);
    Listen(clip.Length() + 0.01f);
    EXPECT_LT(Peak(recording), 0.75f) << "it should not need the limiter";
    EXPECT_GT(Loudness(recording), musicLoudness + 5);
    EXPECT_LT(Peak(Samples(recording).first(4)), 0.02f);
    // This is the last 12.5 milliseconds, 10 of them after the clip's end, so a clip cut off while
    // still sounding fails.
    EXPECT_LT(Peak(Samples(recording).last(kSamplesPerSecond / 80)), 0.002f);
  }
}

}  // namespace
}  // namespace engine
