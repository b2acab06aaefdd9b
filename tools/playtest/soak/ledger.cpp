/*
 * Checks that gold and rewards changed only as far as events in the game can explain. Audit moves
 * the last snapshot to _before, reads a new one into _now and compares the two. MostIncome and
 * MostExpense give upper bounds, not exact sums, so a finding means that a bound was passed. What
 * happens and is undone between two calls leaves no trace, so the calls should lie close together.
 */
#include "tools/playtest/soak/ledger.h"

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/data/game_manager.h"
#include "game/shortcuts.h"
#include "game/ui/offers/ads_bonus_reward_panel.h"
#include "game/ui/offers/treasure_chest_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/houses/slot.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "standins/standins.h"
#include "tools/autoplay/invariants.h"

namespace playtest {
namespace {

// Looks from the mimblet's side, as a slot that is no longer empty need not be occupied yet. A
// free mimblet, or none at all, gives 0 and so allows for no expense.
int PriceOfWhatComesTo(const Slot& slot) {
  for (const Ref<MimbletMonster>& mimblet : Use<Scene>().FindAll<MimbletMonster>()) {
    if (mimblet->slot == &slot && !mimblet->isFree) return mimblet->rawMimblet.BuyCost;
  }
  return 0;
}

int PriceOfLeaving(int houseLevel) {
  const auto& rows = Game().rawUpgradeData.rawUpgrades;
  // Searches from the end and so takes the last row of that level. The table must have one, as the
  // result is read without a test.
  return std::ranges::find(rows.rbegin(), rows.rend(), houseLevel, &RawUpgrade::BaseLevel)->RequireCash;
}

template <class Kind>
std::int64_t Total(const RewardCounts<Kind>& counts) {
  std::int64_t videos = 0;
  for (const auto& [kind, count] : counts.Entries()) videos += count;
  return videos;
}

}  // namespace

Ledger::Ledger() {
  for (Slot* slot : autoplay::SlotsOf(PlayerHouse())) _slots.push_back(slot);
  // Gives the first Audit a snapshot to compare with.
  Read(_now);
}

void Ledger::Read(Books& books) const {
  const PlayerProfiles& profile = Profile();
  books.gold = profile.Gold;
  books.houseLevel = profile.upgradeBaseLevelProfiles.houseLevel;
  books.hasRemovedAds = profile.IsRemoveAds;
  books.isAtChest = Ui().treasureChestPanel->IsVisible();
  books.isInAdBreak = Ui().adsBonusRewardPanel->IsVisible();
  // Read off the label itself. Text that does not begin with a number counts as 0.
  books.videosLeftOnBoard = std::atoi(Ui().adsBonusRewardPanel->txtCountAds->text.c_str());

  const standins::LocalAdNetwork& ads = Use<standins::Standins>().ads;
  books.advertisements =
      ads.RecordOf(AdFormat::Rewarded).impressions + ads.RecordOf(AdFormat::Interstitial).impressions;
  const InventoryProfiles& inventory = profile.inventoryProfile;
  // The videos left are negated so that a fall from 3 to 2 shows as a rise of one, like a gain in
  // the other goods.
  books.goods = {profile.boosterProfile.shield,
                 profile.boosterProfile.magicKey,
                 inventory.bearTrap,
                 inventory.spikeTrap,
                 inventory.gunTurret,
                 Total(inventory.petInfoRewards),
                 Total(inventory.vehicleInfoRewards),
                 Total(profile.outfitProfile.skinInfoRewards),
                 -books.videosLeftOnBoard};

  books.slots.clear();
  for (const Ref<Slot>& slot : _slots) {
    // An entry is added for empty slots too, so that an index means the same slot in both books.
    SlotEntry& entry = books.slots.emplace_back(slot->_state == SlotState::Empty);
    if (!slot->IsOccupied()) continue;
    entry.sellPrice = slot->_mimbletMonster->rawMimblet.SellPrice;
    entry.income = slot->_mimbletMonster->GetMoneyPerSecond();
    entry.money = slot->money;
  }
}

std::int64_t Ledger::MostIncome() const {
  std::int64_t most = 0;
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    const SlotEntry& before = _before.slots[i];
    const SlotEntry& now = _now.slots[i];
    // Any change in a slot's money allows for all it held before. At a rate of 1 and an income of
    // 10, a slot that held 10 and holds 10 again may have been collected and refilled, so its 10
    // is allowed as well.
    if (now.isEmpty) most += before.sellPrice;
    // A slot may be emptied and earn its next second in one frame.
    if (now.money != before.money || now.money <= Profile().GetRateGold() * now.income) most += before.money;
  }
  if (_before.isAtChest && !_now.isAtChest) {
    // A chest of 500 may pay 1000 while the reward for an advertisement is outstanding.
    most += std::int64_t{Ui().treasureChestPanel->chest.Gold} * (_isRewardDue ? 2 : 1);
  }
  if (_before.isInAdBreak && !_now.isInAdBreak) {
    // Which reward was drawn is not recorded in the books, so the largest is allowed.
    most += std::ranges::max(Game().rawRewardInterData.rawRewardInters, {}, &RawReward::Award).Award;
  }
  // With kRungs videos left the index is 0, the first rung, and it rises by one for each video
  // fewer.
  if (_now.videosLeftOnBoard < _before.videosLeftOnBoard) {
    most +=
        Game()
            .rawRewardRemoveData.rawRewardRemoves.at(RawRewardRemoveData::kRungs - _before.videosLeftOnBoard)
            .Award;
  }
  if (_now.hasRemovedAds && !_before.hasRemovedAds) most += Game().iapConfigData.NoAdsProductInfo.GoldBonus;
  return most;
}

std::int64_t Ledger::MostExpense() const {
  std::int64_t most = _now.houseLevel > _before.houseLevel ? PriceOfLeaving(_before.houseLevel) : 0;
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    if (_before.slots[i].isEmpty && !_now.slots[i].isEmpty) most += PriceOfWhatComesTo(*_slots[i]);
  }
  return most;
}

int Ledger::VideoRewards() const {
  int rewards = 0;
  // A fall counts as zero, so that using up a trap cannot hide a reward gained elsewhere in the
  // same interval.
  for (std::size_t i = 0; i < _now.goods.size(); ++i)
    rewards += std::max<int>(_now.goods[i] - _before.goods[i], 0);
  return rewards;
}

std::vector<std::string> Ledger::Audit() {
  std::swap(_before, _now);
  Read(_now);
  // Set before the checks, because MostIncome reads it for a doubled chest. It stays set over
  // later calls until goods arrive, as a reward may come some time after its advertisement.
  if (_now.advertisements > _before.advertisements) _isRewardDue = true;

  std::vector<std::string> findings;
  const std::int64_t change = _now.gold - _before.gold;
  if (change > 0 && change > MostIncome()) {
    findings.push_back(fmt::format("{} gold came in where {} was due", change, MostIncome()));
  }
  if (change < 0 && (-change > MostExpense() || _now.gold < 0)) {
    findings.push_back(
        fmt::format("{} gold of {} went out where {} was due", -change, _before.gold, MostExpense()));
  }
  // With the flag set one reward passes and two are reported; without it even one is. The flag is
  // used up only when goods have risen.
  if (const int rewards = VideoRewards(); rewards > 0 && rewards > std::exchange(_isRewardDue, false)) {
    findings.push_back("an advertisement paid more than one reward");
  }
  return findings;
}

}  // namespace playtest
