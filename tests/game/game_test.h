#pragma once

#include <optional>

#include "game/data/game_manager.h"
#include "game/shortcuts.h"
#include "tests/support/engine_test.h"
#include "tools/autoplay/invariants.h"
#include "tools/autoplay/pilot.h"

namespace game {

using autoplay::Pilot;
using autoplay::SlotsOf;

/// The whole game without a window, with a save file of its own. A test sets the fields below, calls `Start`,
/// and plays with `pilot` or takes a short cut. It fails on an exception in a hook or a routine, and when it
/// leaves the town in breach of an invariant.
class GameTest : public testing::Test {
 protected:
  autoplay::RunOptions options;
  /// Changes the profile of the first launch, before the game scene reads it.
  std::function<void(PlayerProfiles&)> prepareProfile;
  // What would get in the way of most tests is off unless a test asks for it.
  bool asksForCharacter = false;
  bool hasAdBreaks = false;
  bool hasBotTraps = false;
  /// Otherwise each bot stands at its door until it is released.
  bool hasLiveBots = false;
  int expectedFaults = 0;

  GameTest();
  void TearDown() override;

  /// Launches the game and enters it. After `run->Quit()` or `run->Kill()` it does so again, on the same
  /// save.
  void Start();
  void Relaunch();

  void Step(int frames = 1) { run->Step(frames); }
  void StepSeconds(double seconds) { run->StepSeconds(seconds); }
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 10) {
    return run->StepUntil(condition, limitSeconds);
  }
  testing::AssertionResult IsTownSound() const;

  // Short cuts that a person does not have.

  /// Moves the player, or the ridden vehicle, and lets the triggers notice.
  void Teleport(Vec3 position);
  void Teleport(const Component& place) { Teleport(place.Object().Position()); }
  /// Starts one bot's tree.
  static void Release(BotController& bot);
  /// Stands a new mimblet in the first free slot. In the player's house it is stored, and earns.
  static Slot& Stock(House& house, MimbletType kind);
  /// A new mimblet on the road's list that stands still there, for sale.
  static MimbletMonster& Offer(MimbletType kind, Vec3 position);

  static BotController& Bot(int index = 0);

  TempFolder folder;
  std::optional<autoplay::GameRun> run;
  std::optional<Pilot> pilot;

 private:
  void Launch();
  void HoldNewBots();

  std::optional<autoplay::Invariants> _invariants;
  std::size_t _botsHeld = 0;
};

}  // namespace game
