/*
 * Adds the soak subcommand, whose options fill a SoakOptions that is handed to RunSoak once
 * parsing is done.
 */
#include <CLI/CLI.hpp>

#include "tools/playtest/commands.h"
#include "tools/playtest/soak/soak.h"

namespace playtest {

void AddSoakCommand(CLI::App& app) {
  // The parser writes into these fields after this function has returned. The callback's copy of
  // the pointer keeps them alive until then.
  const auto options = std::make_shared<SoakOptions>();
  CLI::App& command = *app.add_subcommand("soak", "Play without drawing, and check the town every second");
  command.add_option("--minutes", options->minutes, "Game minutes to play")
      ->type_name("M")
      ->check(CLI::PositiveNumber);
  command.add_option("--seed", options->seed, "Seed of the game's luck")->type_name("N");
  command.add_option("--save", options->savePath, "Start from this save, and write to it")->type_name("FILE");
  command.add_flag("--monkey", options->hasMonkey,
                   "Add random taps, drags, pauses, resizes and provider faults");
  command.add_flag("--unguarded", options->isUnguarded, "Never lock the house, set a trap or chase a thief");
  command.callback([options] {
    // Violations become a failing exit code by way of the exception.
    if (!RunSoak(*options)) throw CLI::RuntimeError(EXIT_FAILURE);
  });
}

}  // namespace playtest
