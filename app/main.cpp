/*
 * Turns the command line into engine options, starts the engine with them and plays until the main
 * loop returns. A random seed goes in first, the parser then overwrites whatever the user passed,
 * and Play receives the finished options. Play builds the engine before anything that leans on its
 * systems, then opens the window, connects the device systems and starts the content. Failures
 * travel as exceptions to main, which prints them and sets the exit code.
 */
#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "content/game_setup.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/haptics.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen_size.h"
#include "engine/platform/window.h"
#include "standins/standins.h"

namespace {

using namespace engine;

constexpr const char* kProgram = "mimblet-raid";
constexpr const char* kTitle = "Mimblet Raid";

struct Options {
  EngineOptions engine;
  bool keepsLog = false;
};

void Describe(CLI::App& app, Options& options) {
  // The parser keeps references into options and writes through them while parsing, so options
  // must outlive the call to parse.
  app.add_option("--save", options.engine.savePath, "Keep progress here instead of in the user's data folder")
      ->type_name("FILE");
  app.add_option("--seed", options.engine.seed, "Seed of the game's luck; a random one by default")
      ->type_name("N");
  const auto setSize = [&options](const std::string& text) { options.engine.screen = ParseScreenSize(text); };
  app.add_option_function<std::string>("--size", setSize, "Size of the window; 1280x720 by default")
      ->type_name("WxH");
  app.add_flag("--log", options.keepsLog, "Write the game's log to stderr");
}

// Fractional seconds since the system clock's epoch. It follows the system time, so it can jump
// when that is changed.
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Play(Options options) {
  if (options.engine.savePath.empty()) options.engine.savePath = Preferences::DefaultPath(kProgram);
  options.engine.wallClock = WallSeconds;
  Engine engine(options.engine);
  Log::SetEnabled(false);
  if (options.keepsLog) Log::KeepOn();

  // A second game on the same save is turned away before it opens a window.
  Use<Preferences>();
  Window& window = OpenWindow({.title = kTitle});
  Use<Device>().ConnectToSystem();
  Use<Haptics>().ConnectToSystem();
  Use<AudioMixer>().ConnectToSystem();
  standins::Install();

  content::StartGame();
  RunMainLoop(engine, window);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Mimblet Raid: buy mimblets, house them, and steal your neighbours'.", kProgram);
  try {
    Options options;
    // Set before parsing, so that --seed replaces it and leaving the flag out keeps the random
    // value.
    options.engine.seed = std::random_device()();
    Describe(app, options);
    app.parse(argc, argv);
    Play(std::move(options));
  } catch (const CLI::CallForHelp&) {
    // CLI11 reports --help by throwing. This handler must stand before the one for std::exception,
    // which would catch it too and turn a request for help into a failure.
    std::cout << app.help();
  } catch (const std::exception& error) {
    std::cerr << kProgram << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
