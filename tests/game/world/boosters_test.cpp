/*
 * Plays the game through a pilot that teleports the player, taps HUD buttons and watches or closes
 * ads, then reads the boosters' effects off the HUD, the profile and the characters. Options and
 * profile changes are set before Start(), which takes them up. Pickups on the map are reached by
 * standing on them, while the freeze and the double gold are bought from the HUD. Relaunch() shows
 * what outlives a session.
 */
#include <set>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/world/boosters/booster_manager.h"
#include "game/world/boosters/booster_reward.h"
#include "game/world/pickups/progress_reward.h"
#include "game/world/traps/trap_reward.h"
#include "tests/game/rivals_test.h"

namespace game {
namespace {

class BoostersTest : public RivalsTest {
 protected:
  // Filters a local copy of the live pickups, so erasing the other kinds leaves the map untouched.
  // Each call sees the map as it is at that moment.
  static std::vector<Ref<BoosterReward>> Pickups(BoosterType kind) {
    std::vector<Ref<BoosterReward>> pickups = Live<BoosterReward>();
    std::erase_if(pickups, [&](const Ref<BoosterReward>& pickup) { return pickup->boosterType != kind; });
    return pickups;
  }
};

TEST_F(BoostersTest, PickupsFillTheMapToTheirLimitsAndATakenShieldMakesRoom) {
  options.alterData = [](GameData& data) {
    // With a spawn every 2 seconds, the 15 seconds below are enough to reach both limits.
    data.gameConfig.timeSpawnBooster = data.gameConfig.timeSpawnTrap = 2;
  };
  Start();
  StepSeconds(15);
  EXPECT_EQ(std::ssize(Pickups(BoosterType::Shield)), Config().boosterMax);
  EXPECT_EQ(std::ssize(Live<TrapReward>()), Config().trapMax);
  ASSERT_EQ(Pickups(BoosterType::MagicKey).size(), 1u);
  // Two pickups at one place would collapse into a single entry, so the size falls short of the
  // total. The extra 1 in that total is the magic key.
  std::set<std::pair<float, float>> places;
  const auto note = [&](const Component& each) {
    places.emplace(each.Object().Position().x, each.Object().Position().z);
  };
  for (const auto& pickup : Live<BoosterReward>()) note(*pickup);
  for (const auto& pickup : Live<TrapReward>()) note(*pickup);
  EXPECT_EQ(std::ssize(places), Config().boosterMax + Config().trapMax + 1) << "no two share a place";

  // More than the map has places for, unless each gives its own back.
  for (int taken = 1; taken <= 12; ++taken) {
    // A replacement is due within the 2 second interval, so 3 seconds leave room for it.
    ASSERT_TRUE(StepUntil([] { return std::ssize(Pickups(BoosterType::Shield)) == Config().boosterMax; }, 3));
    Teleport(*Pickups(BoosterType::Shield).front());
    ASSERT_TRUE(pilot->WatchAd());
    Teleport(PlayerHouse().GetPlayerPoint());
    EXPECT_EQ(Hud().txtShieldQuantity->text, fmt::format("x{}", taken));
  }
  EXPECT_EQ(LastPlacement(), "watch_ads_booster_Shield");
  // After twelve shields the manager still has no more children than one full map needs, which
  // holds only if taken ones are used again.
  EXPECT_LE(std::ssize(Root()._boosterManager->Object().Children()), Config().boosterMax + 1)
      << "they are pooled";
}

TEST_F(BoostersTest, TheKeyIsPaidOnlyForAFullRingAndAWholeVideoAndLiesThereAgainAtTheNextLaunch) {
  Start();
  const Ref<BoosterReward> key = Pickups(BoosterType::MagicKey).at(0);
  // Each visit leaves the ring before it is full. Progress that was kept between visits would add
  // up to about 0.6 seconds.
  for (int visit = 0; visit < 3; ++visit) {
    Teleport(*key);
    StepSeconds(0.2);
    Teleport(PlayerHouse().GetPlayerPoint());
  }
  EXPECT_FALSE(Pilot::Sheet()) << "short visits do not add up";

  Teleport(*key);
  ASSERT_TRUE(pilot->CloseAd());
  // The player is still standing on the key after closing the ad, so a ring that started over by
  // itself would open the sheet again here.
  StepSeconds(1);
  EXPECT_FALSE(Pilot::Sheet()) << "a full ring asks once";
  EXPECT_EQ(Profile().boosterProfile.magicKey, 0);

  ASSERT_TRUE(pilot->FillRing(*key->progressReward) && pilot->WatchAd());
  EXPECT_EQ(LastPlacement(), "watch_ads_booster_MagicKey");
  EXPECT_TRUE(Pickups(BoosterType::MagicKey).empty());
  Relaunch();
  EXPECT_EQ(Hud().txtMagicKeyQuantity->text, "x1");
  EXPECT_EQ(Pickups(BoosterType::MagicKey).size(), 1u);
}

TEST_F(BoostersTest, AShieldShowsFromTheStartAndTakesOneBlow) {
  // One shield only, so the first blow uses it up and the second has to land.
  prepareProfile = [](PlayerProfiles& profile) { profile.boosterProfile.shield = 1; };
  Start();
  const auto strike = [] {
    Root().TakeDamageFromEnemy(Pilot::Position() + kForward, Player().Object().Get<Collider>(),
                               &Bot().Object());
  };
  // The player has to be carrying something, because dropping it is how a blow that lands shows.
  Rob(Bot());
  EXPECT_TRUE(Player()._shieldFx->IsActive());
  strike();
  EXPECT_TRUE(PlayerAction().IsCarrying());
  EXPECT_FALSE(PlayerAction()._IsHit || Player()._shieldFx->IsActive() || Hud().shieldInfo->IsActive());
  strike();
  EXPECT_TRUE(PlayerAction()._IsHit);
  EXPECT_FALSE(PlayerAction().IsCarrying());
}

TEST_F(BoostersTest, TheFreezeSlowsTheBotsForItsTimeAndGoesOnAfterARelaunch) {
  Start();
  // Looks the bot up on each call, so it also reads the right agent after Relaunch().
  const auto speed = [] { return Bot()._botAction->_Agent->speed; };
  const float fullSpeed = speed();
  ASSERT_TRUE(pilot->Tap(*Hud().btnFreezeAI) && pilot->WatchAd());
  StepSeconds(1.2);
  EXPECT_TRUE(Bot()._IceFloorFx->IsActive() && Player()._energyNovaFx->IsActive());
  EXPECT_FLOAT_EQ(speed(), fullSpeed * Config().speedFreeze);
  // With the 1.2 seconds above this comes to 0.2 seconds past the end of the freeze.
  StepSeconds(Config().timeFreezeAI - 1);
  EXPECT_FALSE(Bot()._IceFloorFx->IsActive() || Player()._energyNovaFx->IsActive());
  EXPECT_EQ(speed(), fullSpeed);

  ASSERT_TRUE(pilot->Tap(*Hud().btnFreezeAI) && pilot->WatchAd());
  StepSeconds(Config().timeFreezeAI - 5);
  Relaunch();
  EXPECT_FLOAT_EQ(speed(), fullSpeed * Config().speedFreeze);
  // Five seconds of the freeze were left at the relaunch. A freeze that began anew would outlast
  // this limit.
  EXPECT_TRUE(StepUntil([&] { return speed() == fullSpeed; }, 5));
}

TEST_F(BoostersTest, DoubleGoldDoublesTheBonusOfTheRateForItsTime) {
  Start();
  Root().UnlockPet(static_cast<PetType>(1));
  const float bonus = Profile().GetRateGold() - 1;
  // Doubling a bonus of zero would prove nothing, so the pet must raise the rate first.
  ASSERT_GT(bonus, 0);
  ASSERT_TRUE(pilot->Tap(*Hud().btnBonusGold) && pilot->WatchAd());
  Step(2);
  EXPECT_EQ(Hud().txtTimeBonusGold->text, "03:00");
  StepSeconds(1.2);
  // Only the part above 1 is doubled: a rate of 1.2 becomes 1.4, and not 2.4.
  EXPECT_FLOAT_EQ(Profile().GetRateGold(), 1 + 2 * bonus);
  EXPECT_TRUE(Root()._boosterManager->vfxCoinShower->IsActive());
  (void)pilot->Tap(*Hud().btnBonusGold);
  StepSeconds(1);
  EXPECT_FALSE(Pilot::Sheet()) << "a running booster cannot be bought again";

  // The steps since the purchase already add up to a little over 2.2 seconds, so this ends just
  // after the booster does.
  StepSeconds(Config().timeX2Gold - 2);
  EXPECT_FLOAT_EQ(Profile().GetRateGold(), 1 + bonus);
  EXPECT_FALSE(Root()._boosterManager->vfxCoinShower->IsActive());
}

}  // namespace
}  // namespace game
