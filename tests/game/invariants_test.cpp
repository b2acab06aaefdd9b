/*
 * Breaks one rule of the town at a time and checks that `IsTownSound` reports it by name. Each
 * case pairs a breach with the change that undoes it, and all of them share one stocked slot, the
 * list of the road and the stored inventory. The town must be sound again after each case, or the
 * next would report two faults.
 */
#include <gmock/gmock.h>

#include "game/characters/player/third_person_controller.h"
#include "game/world/game_controller.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using InvariantsTest = GameTest;

/// Every other test of the whole game relies on these being noticed.
TEST_F(InvariantsTest, EachKindOfBreachIsNamed) {
  Start();
  // Stocking the player's house also stores the mimblet, so `stored.back()` below is its entry.
  Slot& slot = Stock(PlayerHouse(), MimbletType::Mosspuff);
  MimbletMonster& mimblet = *slot._mimbletMonster;
  auto& road = Root()._mimbletSpawnManager->mimblets;
  auto& stored = Profile().mimbletInventory;
  // Holds on to the last mimblet of the road, so that the case that takes it off the list can put
  // the same one back. The road must not be empty here.
  const Ref<MimbletMonster> walker = road.back();
  const Vec3 doorstep = Pilot::Position();

  const struct {
    std::string_view report;
    std::function<void()> breach, mend;
  } cases[] = {
      {"is on the road and in slot", [&] { road.push_back(mimblet); }, [&] { road.pop_back(); }},
      {"is nowhere", [&] { road.pop_back(); }, [&] { road.push_back(walker); }},
      {"does not know it", [&] { mimblet.slot = nullptr; }, [&] { mimblet.slot = slot; }},
      {"earns nothing", [&] { slot.Cancel(); }, [&] { slot.StartLoop(); }},
      {"are not in the house", [&] { stored.push_back(stored.back()); }, [&] { stored.pop_back(); }},
      {"is not stored", [&] { ++stored.back(); }, [&] { --stored.back(); }},
      {"off the map",
       [&] {
         // Sets the position directly, so no frame passes before the check. The mend uses
         // `Teleport`, which steps three frames; the other mends run none, so the lists they rely
         // on stay put until this last case.
         Player().Object().SetPosition({0, 0, 900});
       },
       [&] { Teleport(doorstep); }},
  };
  for (const auto& [report, breach, mend] : cases) {
    breach();
    EXPECT_THAT(IsTownSound().message(), testing::HasSubstr(report));
    mend();
    EXPECT_TRUE(IsTownSound()) << report;
  }
}

}  // namespace
}  // namespace game
