/*
 * Decides which mimblets to buy, steal, sell or win by video, and collects the gold they earn.
 * Shortage compares the house with the needs of the next upgrade, Weakest finds what may make way,
 * and Best weighs worth against distance. Shop, Steal and VisitShowcase call MakeRoom only once
 * they have something in view, because it may sell a mimblet to free the slot.
 */
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/data/game_manager.h"
#include "game/shortcuts.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/upgrade/upgrade_panel.h"
#include "game/world/game_controller.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/houses/slot.h"
#include "game/world/houses/unlock_floor_reward.h"
#include "game/world/mimblets/mimblet_model.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"
#include "game/world/mimblets/spawn_mimblet_for_upgrade.h"
#include "tools/autoplay/invariants.h"
#include "tools/playtest/soak/keen_player.h"

namespace playtest {
namespace {

using autoplay::Pilot;
using autoplay::SlotsOf;

/// How far along the road a person notices a mimblet.
constexpr float kSight = 70;
/// In a full house, a newcomer must earn this many times what the one that makes way does.
constexpr float kWorthTheSwap = 1.5f;
// Replaces the income of a kind that the upgrade still lacks, so that at equal distance it
// outranks any earner below a million per second.
constexpr float kWorthOfNeeded = 1e6f;

float DistanceTo(const SceneObject& object) { return Distance(object.Position(), Pilot::Position()); }

/// How many more of a kind the next upgrade needs than the house holds. Negative for a surplus.
int Shortage(MimbletType kind) {
  int needed = 0;
  for (const RawUpgrade& row : Game().rawUpgradeData.rawUpgrades) {
    if (row.BaseLevel == Profile().upgradeBaseLevelProfiles.houseLevel && row.MimbletType == kind) {
      needed += row.RequireMimbletQty;
    }
  }
  // With 3 needed and 5 held the answer is -2, two to spare.
  return needed - static_cast<int>(std::ranges::count(Profile().mimbletInventory, static_cast<int>(kind)));
}

int IncomeOf(const Slot* slot) { return slot->_mimbletMonster->GetMoneyPerSecond(); }

/// The poorest earner that the upgrade does not need, or null.
Slot* Weakest() {
  std::vector<Slot*> spare = SlotsOf(PlayerHouse());
  // A shortage of zero means just enough, so such a mimblet is not spare either. Occupancy is
  // tested first because the mimblet is read next.
  std::erase_if(spare, [](const Slot* slot) {
    return !slot->IsOccupied() || Shortage(slot->_mimbletMonster->mimbletType) >= 0;
  });
  return spare.empty() ? nullptr : std::ranges::min(spare, {}, IncomeOf);
}

/// Of those that are worth having, the one that is worth the most for the way to it; or null.
MimbletMonster* Best(const std::vector<Ref<MimbletMonster>>& candidates) {
  constexpr float kStride = 20;
  const Slot* weakest = PlayerHouse().FindFreeSlot() ? nullptr : Weakest();
  // If the weakest earns 10, a newcomer must earn more than 15. With a free slot any income above
  // zero will do. A full house with nothing to spare also gives 0 here, but MakeRoom then refuses.
  const float least = weakest ? IncomeOf(weakest) * kWorthTheSwap : 0;
  MimbletMonster* best = nullptr;
  float bestScore = 0;
  for (const Ref<MimbletMonster>& each : candidates) {
    const float worth = Shortage(each->mimbletType) > 0 ? kWorthOfNeeded : each->GetMoneyPerSecond();
    // The stride keeps the divisor above zero and softens small differences in distance. An income
    // of 30 at a distance of 10 scores 30 / 30 = 1, and 60 at 100 scores only 60 / 120 = 0.5.
    const float score = worth / (kStride + DistanceTo(each->Object()));
    if (worth > least && score > bestScore) std::tie(best, bestScore) = std::pair(each.Get(), score);
  }
  return best;
}

}  // namespace

void KeenPlayer::HeadHome() {
  constexpr float kNear = 45;
  if (Distance(Pilot::Position(), PlayerHouse().GetPlayerPoint()) > kNear) _pilot.GoHome();
}

bool KeenPlayer::MakeRoom() {
  if (PlayerHouse().FindFreeSlot()) return true;
  const Slot* weakest = Weakest();
  // Nothing can be spared, so the caller gives up the newcomer.
  if (!weakest) return false;
  HeadHome();
  return _pilot.Sell(*weakest);
}

bool KeenPlayer::Shop() {
  // The gifts beside the house are not on the road's list.
  std::vector<Ref<MimbletMonster>> offers = Use<Scene>().FindAll<MimbletMonster>();
  std::erase_if(offers, [](const Ref<MimbletMonster>& each) {
    const bool isAffordable = each->isFree || each->rawMimblet.BuyCost <= Profile().Gold;
    return !each->IsForSale() || !isAffordable || DistanceTo(each->Object()) > kSight;
  });
  MimbletMonster* best = Best(offers);
  // Making room may mean a walk home and a sale, in which time the offer can lapse, so it is
  // checked once more before buying.
  return best && MakeRoom() && best->IsForSale() && _pilot.Buy(*best);
}

bool KeenPlayer::CollectGold() {
  std::vector<Slot*> slots = SlotsOf(PlayerHouse());
  std::erase_if(slots, [](const Slot* slot) { return slot->money == 0; });
  if (slots.empty()) return false;
  // Small change is left for the next round.
  const int least = std::ranges::max(slots, {}, &Slot::money)->money / 8;
  HeadHome();
  Lock();
  for (const Slot* slot : slots) {
    // If the fullest slot held 800, those with 100 or less are passed over. When a thief is chased
    // off instead, this slot is skipped and waits for the next round.
    if (slot->money > least && !ChaseThief()) _pilot.Collect(*slot);
  }
  Lock();
  _pilot.GoHome();
  return true;
}

bool KeenPlayer::Upgrade() {
  const UpgradePanel& panel = *Ui().upgradePanel;
  // The red dot is tested first, so that the panel is not opened on every turn.
  return Hud().redDotUpgrade->IsActive() && _pilot.Open(*Hud().btnUpgrade, panel) &&
         _pilot.Tap(*panel.btnUpgrade);
}

bool KeenPlayer::VisitShowcase() {
  // Asked afresh at each use, since the model on show may change or go during a walk or a video.
  const auto model = [] { return Root()._spawnMimbletForUpgrade->CurrentModel(); };
  if (!FeelsLikeVideos() || !model() || Shortage(model()->type) <= 0 || !MakeRoom()) return false;
  HeadHome();
  while (model() && WatchAt(*model()->progressReward)) _run.StepSeconds(1);
  return true;
}

bool KeenPlayer::OpenSecondFloor() {
  const House& house = PlayerHouse();
  // Waits until no slot is free before it spends a video on the second floor.
  if (house.SecondFloor().isUnlocked || house.FindFreeSlot() || !FeelsLikeVideos()) return false;
  HeadHome();
  return WatchAt(*house.unlockFloorReward->progressReward);
}

bool KeenPlayer::Steal() {
  const bool hasKey = Profile().boosterProfile.magicKey > 0;
  std::vector<Ref<MimbletMonster>> loot;
  for (const Ref<House>& house : Houses().houseList) {
    // A locked house is worth considering only with a magic key in hand.
    if (house->IsPlayers() || (!house->IsUnlocked() && !hasKey)) continue;
    for (const Slot* slot : SlotsOf(*house)) {
      if (slot->IsOccupied()) loot.push_back(slot->_mimbletMonster);
    }
  }
  // Loot has to clear the same bar as a purchase, including the margin over the weakest in a full
  // house.
  const MimbletMonster* best = Best(loot);
  const Ref<Slot> slot = best ? best->slot : nullptr;
  if (!slot || !MakeRoom()) return false;
  if (_pilot.Steal(*slot)) _pilot.CarryHome();
  // A failed theft counts as done too, so the next one waits the full interval and not just
  // kRetrySeconds.
  return true;
}

}  // namespace playtest
