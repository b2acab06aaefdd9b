#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/autoplay/invariants.h"
#include "tools/autoplay/pilot.h"
#include "tools/playtest/commands.h"

namespace playtest {
namespace {

using namespace autoplay;

struct SoakOptions {
  double minutes = 5;
  RunOptions run;
};

void Soak(const SoakOptions& options) {
  GameRun run(options.run);
  run.EnterGame();
  const Invariants invariants;
  while (run.Seconds() < options.minutes * 60) {
    Pilot(run).ClearScreen();
    run.StepSeconds(1);
    for (const std::string& breach : invariants.Breaches()) throw std::runtime_error(breach);
  }
  if (run.FaultCount() > 0) throw std::runtime_error("an exception left a hook or a routine");
}

}  // namespace

void AddSoakCommand(CLI::App& app) {
  const auto options = std::make_shared<SoakOptions>();
  CLI::App& command = *app.add_subcommand("soak", "Play without drawing, and check the town every second");
  command.add_option("--minutes", options->minutes, "Game minutes to play");
  command.add_option("--seed", options->run.engine.seed, "Seed of the game's luck");
  command.add_option("--save", options->run.engine.savePath, "Start from this save, and write to it");
  command.callback([options] { Soak(*options); });
}

}  // namespace playtest
