/*
 * Runs the whole game for a test and keeps the run, the pilot and the invariants in step. `Start`
 * launches, applies the test's switches, loads, enters the game and only then begins to watch the
 * invariants. A hook after each frame holds bots that have newly appeared. `TearDown` checks the
 * town, kills the run and compares the number of faults with the expected one.
 */
#include "tests/game/game_test.h"

#include <fmt/format.h>

#include "engine/behavior/behavior_tree.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/joystick_mover.h"
#include "game/world/game_controller.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/houses/slot.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"

namespace game {

GameTest::GameTest() { options.engine.savePath = folder.PathOf("save.json"); }

void GameTest::TearDown() {
  // A test that never called `Start` has no run to check.
  if (!run) return;
  if (run->IsInGame() && _invariants) {
    EXPECT_TRUE(IsTownSound());
  }
  run->Kill();
  EXPECT_EQ(run->FaultCount(), expectedFaults);
}

void GameTest::Launch() {
  // A later launch reuses the run with its hook and pilot. It also skips the changes to the
  // profile below, which would otherwise overwrite the progress loaded from the save.
  if (run) return run->Launch();
  run.emplace(options);
  run->afterFrame.push_back([this] { HoldNewBots(); });
  pilot.emplace(*run);
  // Comes before `prepareProfile`, so a test can still override it.
  if (!asksForCharacter) Profile().outfitProfile.choosedSkin = 1;
  if (prepareProfile) prepareProfile(Profile());
}

void GameTest::Start() {
  constexpr float kNever = 1e9f;
  _invariants.reset();
  // The new scene has a new list of bots. With the old count, the first of them would be taken for
  // held and start to act.
  _botsHeld = 0;
  Launch();
  if (!hasAdBreaks) Config().interStartTime = kNever;
  run->FinishLoading();
  for (const Ref<House>& house : Houses().houseList) {
    // Done after the loading, when the houses exist, and before the game is entered.
    if (!hasBotTraps) house->posTrapsFloors_1.clear();
  }
  run->EnterGame();
  _invariants.emplace();
}

void GameTest::Relaunch() {
  run->Quit();
  Start();
}

void GameTest::HoldNewBots() {
  if (hasLiveBots || !run->IsInGame()) return;
  const auto& bots = Houses().botLists;
  // The count moves past a bot once it is held, so a bot that a test has released is not switched
  // off again in the next frame.
  for (; _botsHeld < bots.size(); ++_botsHeld) bots[_botsHeld]->_behaviorTree->SetEnabled(false);
}

testing::AssertionResult GameTest::IsTownSound() const {
  // `value` throws if the game has not been entered through `Start`.
  const std::vector<std::string> breaches = _invariants.value().Breaches();
  if (breaches.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("{}", fmt::join(breaches, "; "));
}

void GameTest::Teleport(Vec3 position) {
  Root().ActiveBody().Object().SetPosition(position);
  Step(3);
}

void GameTest::Release(BotController& bot) {
  bot._behaviorTree->SetEnabled(true);
  bot._behaviorTree->Enable();
}

Slot& GameTest::Stock(House& house, MimbletType kind) {
  // The house must have a free slot, since the result is used without a check.
  const Ref<Slot> slot = house.FindFreeSlot();
  slot->Populate(kind, *Root()._mimbletSpawnManager->mimbletParent);
  if (house.IsPlayers()) slot->_mimbletMonster->JoinPlayersHouse();
  return *slot;
}

MimbletMonster& GameTest::Offer(MimbletType kind, Vec3 position) {
  MimbletMonster& mimblet = MimbletMonster::TakeHidden(kind, position);
  mimblet.Offer();
  Root()._mimbletSpawnManager->mimblets.push_back(mimblet);
  return mimblet;
}

// `at` throws for an index beyond the bots that exist so far.
BotController& GameTest::Bot(int index) { return *Houses().botLists.at(index); }

}  // namespace game
