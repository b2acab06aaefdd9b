/*
 * Checks that the panel shown during play agrees with the player's profile: stored amounts at
 * launch, later changes, the weapon in hand and the time left on a booster. The profile is filled
 * before Start, then changed through its own methods or by taps, and the labels are read back. The
 * last test covers the coin bursts and their callbacks.
 */
#include "game/ui/hud/in_game_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/hud/button_weapon.h"
#include "game/ui/hud/info_panel.h"
#include "game/ui/hud/particle_image_controller.h"
#include "game/ui/ui_main_manager.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using InGamePanelTest = GameTest;

TEST_F(InGamePanelTest, CountersShowWhatWasStoredAndFollowEveryChange) {
  prepareProfile = [](PlayerProfiles& profile) {
    profile.Gold = 1500;
    profile.boosterProfile.magicKey = 2;
    profile.inventoryProfile.bearTrap = 3;
  };
  Start();
  const InGamePanel& hud = Hud();
  EXPECT_EQ(Ui().infoPanel->txtGold->text, "1.5K");
  EXPECT_EQ(hud.txtMagicKeyQuantity->text, "x2");
  EXPECT_FALSE(hud.shieldInfo->IsActive() || hud.bearTrapUsed->IsActive());
  Profile().boosterProfile.ChangeShield(1);
  EXPECT_TRUE(hud.shieldInfo->IsActive());

  const ButtonWeapon& weapon = *hud.buttonWeapon;
  ASSERT_TRUE(pilot->Wield(WeaponType::BearTrap));
  // Traps of another kind must not touch the label of the bear trap in hand, which stays at x3.
  Profile().inventoryProfile.ChangeSpikeTrap(9);
  EXPECT_EQ(weapon.txtQuantity->text, "x3");
  Profile().inventoryProfile.ChangeBearTrap(1);
  EXPECT_EQ(weapon.txtQuantity->text, "x4");

  // Using one takes the stock from 4 to 3 and puts the sword back in hand, which shows no
  // quantity.
  ASSERT_TRUE(pilot->Tap(*weapon.btnUseWeapon));
  EXPECT_EQ(Profile().inventoryProfile.bearTrap, 3);
  EXPECT_EQ(hud.txtBearTrapUsedQuantity->text, "x1");
  EXPECT_EQ(weapon.weaponType, WeaponType::Sword);
  EXPECT_FALSE(weapon.txtQuantity->IsLive());
}

TEST_F(InGamePanelTest, ABoosterButtonIsDeadWhileItShowsItsTime) {
  Start();
  // Fractions are dropped, so 179.6 gives 2 minutes and 59 seconds, and minutes run past 59
  // without hours.
  for (const auto& [seconds, text] : {std::pair(179.6f, "02:59"), {59.9f, "00:59"}, {6000, "100:00"}}) {
    Hud().CheckStatusButtonBonusGold(seconds);
    EXPECT_EQ(Hud().txtTimeBonusGold->text, text);
  }
  pilot->Tap(*Hud().btnBonusGold);
  EXPECT_FALSE(StepUntil(Pilot::Sheet, 1));

  Hud().CheckStatusButtonBonusGold(-1);
  EXPECT_FALSE(Hud().txtTimeBonusGold->IsLive());
  ASSERT_TRUE(pilot->Tap(*Hud().btnBonusGold) && pilot->WatchAd());
  EXPECT_GT(Profile().boosterProfile.timeX2Gold, 0);
}

TEST_F(InGamePanelTest, EachBurstOfCoinsCompletesOnce) {
  Start();
  ParticleImageController& bursts = *ParticleImageController::Instance();
  int completions = 0;
  // The second burst starts five frames after the first, while that one is still under way.
  for (int i = 0; i < 2; ++i) {
    bursts.PlayDollaAttaction({&bursts, [&] { ++completions; }});
    Step(5);
  }
  EXPECT_EQ(completions, 0);
  StepSeconds(3);
  // A burst without a callback must not call an earlier one again, so the count stays at 2.
  bursts.PlayDollaAttaction();
  StepSeconds(3);
  EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace game
