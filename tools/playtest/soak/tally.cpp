/*
 * Turns the state of slots, player and bots into counts of events by comparing each frame with the
 * one before. The constructor notes the starting state, so what already stands in a slot is not
 * counted. Observe then goes through slots, player and bots in that order, each step keeping the
 * new values for the next frame. It must run after each frame, since a change that comes and goes
 * between two calls is missed.
 */
#include "tools/playtest/soak/tally.h"

#include <fmt/format.h>

#include "engine/behavior/behavior_tree.h"
#include "engine/core/clock.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/companions/vehicle_controller.h"
#include "game/characters/player/third_person_action.h"
#include "game/characters/player_take_damage.h"
#include "game/data/game_manager.h"
#include "game/shortcuts.h"
#include "game/ui/offers/ads_bonus_reward_panel.h"
#include "game/ui/offers/treasure_chest_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/game_controller.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/houses/slot.h"
#include "tools/autoplay/invariants.h"

namespace playtest {
namespace {

/// Keeps the new value, and says whether it has just become true.
bool Begins(bool& kept, bool value) { return !std::exchange(kept, value) && value; }

// An enabled sword collider is the sign of a swing. ObservePlayer uses it to tell a bot's blow
// from a turret's.
bool IsAnyBotSwinging() {
  return std::ranges::any_of(Houses().botLists, [](const Ref<BotController>& bot) {
    return bot->_botAction->_SwordGo->attackCollider->IsEnabled();
  });
}

int HouseLevel() { return Profile().upgradeBaseLevelProfiles.houseLevel; }

}  // namespace

Tally::Tally() : _gameTime(Time::Now()), _houseLevel(HouseLevel()) {
  for (const Ref<House>& house : Houses().houseList) {
    for (Slot* slot : autoplay::SlotsOf(*house)) _slots.push_back({slot, slot->_state});
  }
  for (const Ref<BotController>& bot : Houses().botLists) _bots.push_back({bot});
}

void Tally::Observe(double now) {
  // The clock difference gives the length of the frame, while now only dates the events.
  const auto seconds = static_cast<float>(Time::Now() - std::exchange(_gameTime, Time::Now()));
  // Slots come before the player: ObserveSlot needs _wasCarrying from the frame before, and
  // ObservePlayer overwrites it.
  for (SlotNote& note : _slots) ObserveSlot(note, now);
  ObservePlayer(now);
  _botSeconds += seconds;
  for (BotNote& note : _bots) {
    ObserveBot(note, now);
    ObserveStall(note, seconds);
    if (!note.isLocked) note.openSeconds += seconds;
  }
}

void Tally::ObserveSlot(SlotNote& note, double now) {
  using enum SlotState;
  const Slot& slot = *note.slot;
  const SlotState before = std::exchange(note.state, slot._state);
  if (before == slot._state) return;
  if (!slot._house->IsPlayers()) {
    // A bought mimblet is not in its slot until it has walked there.
    if (before == Empty && !slot._mimbletMonster) botPurchases.Add(now);
  } else if (before == Empty) {
    (_wasCarrying && !PlayerAction().IsCarrying() ? stolen : bought).Add(now);
  } else if (slot._state == Steal) {
    // Full, Steal, Empty counts as raided and then robbed, while Full straight to Empty counts as
    // sold. A slot that goes from Steal back to Full adds nothing more.
    raided.Add(now);
  } else if (slot._state == Empty) {
    (before == Steal ? robbed : sold).Add(now);
  }
}

void Tally::ObservePlayer(double now) {
  const Ref<VehicleController> vehicle = Root()._vehicleController;
  _wasCarrying = PlayerAction().IsCarrying();
  // Player and vehicle share one flag, so a blow that spreads from one to the other without a gap
  // counts once.
  if (Begins(_isPlayerHit, PlayerAction()._IsHit || (vehicle && vehicle->IsHit))) {
    (IsAnyBotSwinging() ? botHits : turretHits).Add(now);
  }
  if (Begins(_isInAdBreak, Ui().adsBonusRewardPanel->IsVisible())) adBreaks.Add(now);
  if (Begins(_isAtChest, Ui().treasureChestPanel->IsVisible())) chests.Add(now);
  // Any change of level counts, and two levels gained within one frame count as one upgrade.
  if (std::exchange(_houseLevel, HouseLevel()) != HouseLevel()) upgrades.Add(now);
}

void Tally::ObserveBot(BotNote& note, double now) {
  const BotController& bot = *note.bot;
  const Ref<Slot> earlierLoot = std::exchange(note.loot, bot._botAction->_StealSlot);
  // Letting go of the loot is a theft only if the slot it came from is now empty. If the mimblet
  // is back in its slot, nothing is counted.
  if (earlierLoot && !note.loot && earlierLoot->_state == SlotState::Empty) botThefts.Add(now);
  if (Begins(note.isLocked, !bot.Home().IsUnlocked())) botLocks.Add(now);
  if (Begins(note.isHit, bot.IsHitAttack())) botsStruck.Add(now);
}

void Tally::ObserveStall(BotNote& note, float seconds) {
  const Vec3 at = note.bot->Object().Position();
  // The spot moves only once the bot is more than a unit away, so slow steps add up: three of 0.4
  // in one direction make 1.2 and end the stall.
  if (Distance(at, note.spot) > 1) {
    note.spot = at;
    note.stallSeconds = 0;
  }
  // The bots wait for the player to choose a character.
  if (_isInAdBreak || Profile().outfitProfile.choosedSkin == 0) return;
  // The early return above stops the stall clock without resetting it, so time from before an ad
  // break still counts afterwards.
  note.stallSeconds += seconds;
  // Only a new record goes on. The report is written anew as the record grows, so it describes the
  // latest moment of the longest stall.
  if (note.stallSeconds <= longestStallSeconds) return;
  longestStallSeconds = note.stallSeconds;
  longestStallReport = fmt::format("{}{} stands at ({:.1f}, {:.1f}, {:.1f}) in {}", note.bot->Object().name,
                                   note.bot->_botAction->_Agent->IsStopped() ? ", stopped," : "", at.x, at.y,
                                   at.z, fmt::join(note.bot->_behaviorTree->RunningTasks(), ", "));
}

double Tally::LeastOpenShare() const {
  double least = 1;
  // A house open for 90 of 300 s has a share of 0.3. The lowest share wins, and without bots the
  // result is 1.
  for (const BotNote& note : _bots) least = std::min(least, note.openSeconds / _botSeconds);
  return least;
}

}  // namespace playtest
