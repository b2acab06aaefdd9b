/*
 * Starts the game in its iOS mode and plays one full trade there, from buying a mimblet to
 * collecting its money. Around that trade it checks that what this mode leaves out, such as bots,
 * stands, traps and several HUD buttons, is really absent.
 */
#include "game/characters/player/player_skin.h"
#include "game/characters/player/third_person_controller.h"
#include "game/ui/hud/button_weapon.h"
#include "game/ui/hud/info_panel.h"
#include "game/world/houses/house_manager.h"
#include "game/world/houses/slot.h"
#include "game/world/mimblets/mimblet_model.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"
#include "game/world/pickups/unlock_pickups.h"
#include "game/world/traps/trap_reward.h"
#include "tests/game/progression/progression_test.h"

namespace game {
namespace {

using IosModeTest = ProgressionTest;

TEST_F(IosModeTest, AnotherCharacterBuysAndCollectsInATownWithoutBotsStandsOrWeapons) {
  // The showcase would otherwise be due after one second, so finding no MimbletModel at the end is
  // not just a matter of too short a test.
  options.alterData = [](GameData& data) { data.gameConfig.timeSpawnMimbletUpgrade = 1; };
  StartInIosMode();
  EXPECT_FALSE(Pilot::Popup());
  EXPECT_TRUE(Player()._playerIos->IsActiveInHierarchy());
  EXPECT_FALSE(Player()._boySkin->IsLive() || Player()._girlSkin->IsLive());
  for (const Ref<Button>& button :
       {Hud().btnInventory, Hud().btnCollection, Hud().btnLeaderBoard, Hud().btnBonusGold, Hud().btnFreezeAI,
        Hud().buttonWeapon->btnUseWeapon, Ui().infoPanel->btnOutFit}) {
    EXPECT_FALSE(button->IsLive()) << button->Object().name;
  }

  Profile().ChangeGold(1'000'000);
  // A reference to the live list, so the loop below checks the road as it stands after the trade.
  const auto& road = Root()._mimbletSpawnManager->mimblets;
  MimbletMonster& mimblet = *road.at(road.size() / 2);
  ASSERT_TRUE(pilot->Buy(mimblet));
  ASSERT_TRUE(StepUntil([&] { return mimblet.slot->money > 0; }, 60));
  ASSERT_TRUE(pilot->Collect(*mimblet.slot));

  for (const auto& each : road) EXPECT_TRUE(Contains(Config().mimbletIOSList, each->mimbletType));
  EXPECT_TRUE(Houses().botLists.empty());
  const Scene& scene = Use<Scene>();
  EXPECT_FALSE(scene.Find<UnlockPickup>() || scene.Find<TrapReward>() || scene.Find<MimbletModel>());
}

}  // namespace
}  // namespace game
