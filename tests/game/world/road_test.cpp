/*
 * Follows the mimblets along the road, from setting out at the spawn point to vanishing at the
 * target. NextToSetOut() steps the game until the newest entry of the road's list changes, and
 * most timing checks build on it. The other tests place mimblets by hand to find the limits of the
 * bots' stretch, or leave spawning to the countdowns for the rarest kinds.
 */
#include "engine/text/world_text.h"
#include "framework/core/utils/time_utils.h"
#include "game/world/game_controller.h"
#include "game/world/map/map_manager.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

class RoadTest : public GameTest {
 protected:
  static MimbletSpawnManager& Road() { return *Root()._mimbletSpawnManager; }

  /// The kind of the next mimblet that sets out, or `None` when none does in time.
  MimbletType NextToSetOut(double limitSeconds = 4) {
    const auto last = [] { return Road().mimblets.empty() ? nullptr : Road().mimblets.back().Get(); };
    // Only the newest entry is compared, so mimblets that leave from the front do not look like a
    // new one. An empty list counts as null, before and after the wait.
    const MimbletMonster* before = last();
    if (!StepUntil([&] { return last() != before; }, limitSeconds) || !last()) return MimbletType::None;
    return last()->mimbletType;
  }
};

TEST_F(RoadTest, ItStartsFullGainsOneEveryIntervalAndLosesThemAtTheExit) {
  Start();
  EXPECT_EQ(Road().mimblets.size(), Road().spawnedObjects.size());
  ASSERT_NE(NextToSetOut(), MimbletType::None);
  // The clock starts when one mimblet sets out, so the time since Start() does not enter into the
  // interval.
  const double first = run->Seconds();
  MimbletMonster& mimblet = *Road().mimblets.back();
  ASSERT_NE(NextToSetOut(), MimbletType::None);
  EXPECT_NEAR(run->Seconds() - first, Config().spawnMimbletInterval, 0.05);

  Vec3 lastSeen{0};
  const auto isGone = [&] {
    // The position is noted only while the mimblet is live, so the last value is from just before
    // it vanished.
    if (mimblet.IsLive()) lastSeen = mimblet.Object().Position();
    return !mimblet.IsLive();
  };
  ASSERT_TRUE(StepUntil(isGone, 200));
  EXPECT_TRUE(IsNear(lastSeen, Road().targetPoint->Position(), 2));
}

TEST_F(RoadTest, BotsShopForTheNewestMimbletOnTheirStretch) {
  Start();
  // Empties the road's list first, so the loop walks over a list that returning a mimblet cannot
  // change.
  for (const Ref<MimbletMonster>& mimblet : std::exchange(Road().mimblets, {})) mimblet->ReturnToPool();
  const Vec3 start = Road().spawnPoint->Position();
  // A unit vector, so the numbers given to offerAt() are distances along the road.
  const Vec3 along = Normalized(Road().targetPoint->Position() - start);
  const auto offerAt = [&](float distance) { return &Offer(MimbletType::Toastle, start + along * distance); };

  // The stretch runs from 50 to 220. Each end is tried 0.1 outside and 0.1 inside.
  offerAt(49.9f);
  offerAt(220.1f);
  EXPECT_EQ(Road().GetNearestMimbletToSpawnPoint(), nullptr);
  const MimbletMonster* oldest = offerAt(219.9f);
  EXPECT_EQ(Road().GetNearestMimbletToSpawnPoint(), oldest);
  const MimbletMonster* newest = offerAt(50.1f);
  EXPECT_EQ(Road().GetNearestMimbletToSpawnPoint(), newest);
}

TEST_F(RoadTest, OnlyTheCountdownsSendMimbletsWhenNoKindMaySpawnAndTheMythicOneWinsATie) {
  options.alterData = [](GameData& data) {
    // With every kind barred from ordinary spawns, whatever sets out must come from a countdown.
    data.gameConfig.nonSpawnableMimblets.assign(enumValues<MimbletType>.begin(),
                                                enumValues<MimbletType>.end());
    data.gameConfig.mimbletLegendSpawnInterval = 10;
    data.gameConfig.mimbletMythicSpawnInterval = 22;
  };
  Start();
  const MapManager& map = *Root()._mapManager;
  EXPECT_TRUE(Road().mimblets.empty());
  // Two of the 10 seconds have already passed when Start() returns.
  EXPECT_EQ(map.legendInfoTxt->text, "至少获得 <color=#FFAE00>传奇</color> 在" + TimeUtils::FormatTime(8));

  // Spawns are due at 2, 5, 8 ... seconds. The legendary countdown ends at 10, and again at 23.
  EXPECT_EQ(RowOf(NextToSetOut(10)).RarityType, RarityType::Legend);
  EXPECT_EQ(map.legendInfoTxt->text, "");
  Config().mimbletLegendSpawnInterval = 9;
  // The mythic countdown ends at 22, so both are waiting when the spawn at 23 comes.
  EXPECT_EQ(RowOf(NextToSetOut(13)).RarityType, RarityType::Mythic);
  // Shorter than the 3 seconds between spawns. The legendary one that lost the tie is not kept for
  // later.
  StepSeconds(2.5);
  EXPECT_FALSE(map.CanSpawnMimbletLegend || map.CanSpawnMimbletMythic);
  EXPECT_EQ(Road().mimblets.size(), 2u);
}

TEST_F(RoadTest, ACountdownThatIsStartedAgainKeepsItsPace) {
  Start();
  MapManager& map = *Root()._mapManager;
  map.StartSpawnLegend(0);
  StepSeconds(10);
  // The 2 seconds of the start and the 10 here make 12. A second countdown beside the first would
  // have taken off more.
  EXPECT_TRUE(
      map.legendInfoTxt->text.ends_with(TimeUtils::FormatTime(Config().mimbletLegendSpawnInterval - 12)));
}

}  // namespace
}  // namespace game
