/*
 * Registers three sub-commands and requires exactly one. Callbacks run inside parse, so help and
 * bad arguments leave through CLI11's exit code, and other exceptions print their message and
 * return failure.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/playtest/commands.h"

int main(int argc, char** argv) {
  CLI::App app("The automatic player of Mimblet Raid. It acts only as a person can.", "playtest");
  try {
    app.require_subcommand(1);
    playtest::AddTourCommand(app);
    playtest::AddBenchCommand(app);
    playtest::AddSoakCommand(app);
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
