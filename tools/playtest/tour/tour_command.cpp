/*
 * Registers the "tour" subcommand, which plays scripted legs in table order and gathers their
 * pictures in one album. Parsing fills the options, then the callback starts the tour with them.
 * An exception from a leg skips the cast sheets and the album's finish.
 */
#include <CLI/CLI.hpp>

#include "engine/platform/screen_size.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/tour/cast_sheets.h"
#include "tools/playtest/tour/leg.h"

namespace playtest {
namespace {

using Script = void (*)(Leg&);

constexpr Script kLegs[]{TourFirstSteps, TourScreens, TourRaid,     TourDefence, TourAdBreak,
                         TourRewards,    TourUnlocks, TourLateGame, TourIosMode};
/// The bots play for real, and can spoil a leg. It is then played again with the next seed.
constexpr int kSeedsPerLeg = 3;

struct TourOptions {
  std::string folder;
  EngineOptions engine;
};

/// Says whether every step was done. If not, its last picture shows where it was left.
bool TryLeg(Script script, Album& album, const EngineOptions& options) {
  Leg leg(album, options);
  bool isDone = true;
  try {
    script(leg);
  } catch (const StepFailed& failure) {
    fmt::print(stderr, "With seed {}, {}\n", options.seed, failure.what());
    leg.Photo("failed");
    isDone = false;
  }
  // Thrown outside the try, so no other seed is tried: it ends the tour, even if the script did
  // every step.
  if (leg.run.FaultCount() > 0) throw std::runtime_error("an exception left a hook or a routine");
  return isDone;
}

// The options are a copy, so with --seed 7 a leg tries 7, 8 and 9, and the next leg starts at 7
// again.
void PlayLeg(Script script, Album& album, EngineOptions options) {
  const std::size_t picturesBefore = album.Count();
  for (int attempt = 0; attempt < kSeedsPerLeg; ++attempt, ++options.seed) {
    // Drops the pictures of a failed attempt before replaying; those of the last attempt stay for
    // the error below.
    album.KeepFirst(picturesBefore);
    if (TryLeg(script, album, options)) return;
  }
  throw std::runtime_error("the tour cannot go on; its last picture shows where it stopped");
}

void Tour(const TourOptions& options) {
  Album album(options.folder);
  for (const Script script : kLegs) PlayLeg(script, album, options.engine);
  WriteCastSheets(options.folder);
  album.Finish();
  fmt::print("{} pictures and the sheets of the cast are in {}\n", album.Count(), options.folder);
}

}  // namespace

void AddTourCommand(CLI::App& app) {
  // Shared because CLI11 fills these fields and runs the callbacks after this function returns;
  // the lambdas' copies keep them alive.
  const auto options = std::make_shared<TourOptions>();
  CLI::App& command = *app.add_subcommand("tour", "Photograph every screen and key moment, offscreen");
  command.add_option("folder", options->folder, "Where the pictures go")->required();
  const auto setSize = [options](const std::string& text) { options->engine.screen = ParseScreenSize(text); };
  command.add_option_function<std::string>("--size", setSize, "Size of the pictures; 1280x720 by default")
      ->type_name("WxH");
  command.add_option("--seed", options->engine.seed, "Seed of the game's luck");
  command.callback([options] { Tour(*options); });
}

}  // namespace playtest
