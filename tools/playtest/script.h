#pragma once

#include <source_location>
#include <stdexcept>

#include "game/data/game_manager.h"
#include "tools/autoplay/pilot.h"

/// What the tour and the benchmark share: both play a fixed script, from a prepared save.
namespace playtest {

using namespace autoplay;

class StepFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws `StepFailed`, which names the script's line, unless the step was done.
void Must(bool isDone, std::source_location where = std::source_location::current());

/// The same for something that has to be there.
template <class T>
T& Must(T* found, std::source_location where = std::source_location::current()) {
  Must(found != nullptr, where);
  return *found;
}

/// Keeps the ad break from interrupting a script.
void PutOffAdBreaks(GameData& data);

// Saves. Each changes the profile while the game is loading.

/// A few minutes in: a character, some gold and four mimblets.
void PrepareEarlyGame(PlayerProfiles& profile);
/// The top level, both floors full of the grandest kinds, three pets, and everything unlocked.
void PrepareLateGame(PlayerProfiles& profile);

}  // namespace playtest
