/*
 * Reports states of the player, the houses and the bots that have lasted longer than they may.
 * Check passes each condition to Limit, which remembers in _since when it was first seen to hold
 * and forgets it once it is seen not to. Time is measured between calls, so Check must be called
 * regularly, and a state that ends and returns between two calls passes for one.
 */
#include "tools/playtest/soak/watchdog.h"

#include "engine/core/clock.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/companions/vehicle_controller.h"
#include "game/characters/player/third_person_action.h"
#include "game/shortcuts.h"
#include "game/ui/offers/ads_bonus_reward_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/game_controller.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/houses/slot.h"
#include "game/world/locks/house_door.h"
#include "tools/autoplay/invariants.h"

namespace playtest {
namespace {

// For states that should right themselves almost at once.
constexpr double kMoment = 3;
/// A turret and two traps can hold somebody down for this long.
constexpr double kLongestDown = 25;
/// From one end of the town to the other, at a frozen thief's pace.
constexpr double kLongestWay = 180;

}  // namespace

std::vector<std::string> Watchdog::Check() {
  CheckPlayer();
  for (const Ref<House>& house : Houses().houseList) CheckHouse(*house);
  // While the ad break panel shows, the bots' conditions count as false, so their clocks start
  // afresh afterwards.
  const bool areBotsAwake = !Ui().adsBonusRewardPanel->IsVisible();
  for (const Ref<BotController>& bot : Houses().botLists) {
    Limit(kLongestDown, areBotsAwake && (bot->IsHitAttack() || bot->_isStunned), *bot, "never gets up");
    Limit(kLongestWay, areBotsAwake && bot->_botAction->_StealSlot, *bot, "never puts its loot down");
  }
  // Hands the findings over and leaves an empty list for the next call.
  return std::exchange(_findings, {});
}

void Watchdog::CheckPlayer() {
  const pThirdPersonAction& player = PlayerAction();
  const Ref<VehicleController> vehicle = Root()._vehicleController;
  Limit(kLongestDown, player._IsHit || player._IsStunned, player, "never gets up");
  Limit(kLongestDown, vehicle && (vehicle->IsHit || vehicle->IsStunned), player,
        "has a vehicle that never recovers");
  Limit(kMoment, !Root().ActiveBody().IsLive(), player, "has a body that is switched off");
  Limit(kLongestDown, player._IsAttack || player._IsAttack2, player, "never ends a swing");
}

void Watchdog::CheckHouse(const House& house) {
  const bool isBarred = house.GroundFloor().houseDoor->wallLock->IsActiveInHierarchy();
  // Equal means wrong here: barred though unlocked, or open though locked.
  Limit(kMoment, isBarred == house.IsUnlocked(), house, "has a gate that disagrees with its lock");
  for (const Slot* slot : autoplay::SlotsOf(house)) {
    Limit(kLongestWay, slot->_state == SlotState::Full && !slot->_mimbletMonster, *slot,
          "waits in vain for a mimblet");
  }
}

// The state text is part of the key and is kept as a view, so it must outlive the map, as a
// literal does.
void Watchdog::Limit(double seconds, bool holds, const Component& subject, std::string_view state) {
  if (!holds) {
    // Once a state is seen to have ended, its time is dropped, and the next spell gets the full
    // limit.
    _since.erase({&subject, state});
  } else if (Time::Now() - _since.try_emplace({&subject, state}, Time::Now()).first->second > seconds) {
    // With a limit of 3, a state first seen at 100 is reported only after 103. The entry stays, so
    // the finding comes back at each call while the state lasts.
    _findings.push_back(fmt::format("{} {}", subject.Object().name, state));
  }
}

}  // namespace playtest
