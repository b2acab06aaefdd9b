/*
 * Places a free gift mimblet at the house once per save, after a delay, and opens the rating
 * prompt for certain purchases. The gift carries `isRate`, which links the two halves: buying it
 * prompts at once, while other purchases are counted.
 */
#include "game/world/mimblets/spawn_mimblet_ratting.h"

#include "game/shortcuts.h"
#include "game/ui/notices/rating.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/game_controller.h"
#include "game/world/houses/house.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"

namespace game {
namespace {

constexpr int kPurchasesPerPrompt = 10;

}  // namespace

void SpawnMimbletRatting::SetInfo() {
  if (Profile().getMimbletRatting != 1) SpawnMimblet();
}

EnabledRoutine SpawnMimbletRatting::SpawnMimblet() {
  co_await Seconds(Config().timeSpawnMimbletAtHouse);
  Spawn(kRatingGift);
}

Routine SpawnMimbletRatting::Spawn(MimbletType type) {
  const SceneObject& spot = PlayerHouse().GetMimbletPoint();
  const Ref<MimbletMonster> gift = MimbletMonster::TakeHidden(type, spot.Position());
  gift->isFree = true;
  gift->isRate = true;
  gift->Object().SetParent(Root()._mimbletSpawnManager->mimbletParent.Get());
  gift->Object().SetRotation(spot.Rotation());
  co_await NextFrame();
  gift->Offer();
  // Set once the gift is offered, not when it is bought. Leaving during the delay keeps the gift
  // due.
  Profile().getMimbletRatting = 1;
}

void SpawnMimbletRatting::CheckBuyMimbletRatting(const MimbletMonster& mimblet) {
  if (Config().is_ios) return;
  if (!mimblet.isRate) {
    // Nine ordinary purchases return here; the tenth resets the count and prompts.
    if (++mimbletCount < kPurchasesPerPrompt) return;
    mimbletCount = 0;
  }
  Ui().rating->SetInfo();
}

}  // namespace game
