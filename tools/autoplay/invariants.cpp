/*
 * Compares the game's separate records of where mimblets are and reports each contradiction as a
 * line of text. Breaches finds the mimblets, inactive ones included, and checks them from both
 * sides: from the mimblet, which must be claimed by exactly one place, and from the slot, whose
 * links, state and earnings must agree. It then compares the player's house with the stored
 * inventory and looks for characters off the map. The checks change nothing in the game and append
 * to one shared list.
 */
#include "tools/autoplay/invariants.h"

#include <map>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scene.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/player/third_person_action.h"
#include "game/characters/player/third_person_controller.h"
#include "game/data/game_manager.h"
#include "game/shortcuts.h"
#include "game/world/game_controller.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/houses/slot.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"

namespace autoplay {
namespace {

using Lines = std::vector<std::string>;
using Mimblets = std::vector<Ref<MimbletMonster>>;

std::string NameOf(const Slot& slot) {
  return fmt::format("slot {} of house {}", slot._slotID, slot._house->houseID);
}

/// Every place that claims each mimblet.
using Claims = std::map<const MimbletMonster*, Lines>;

// A stolen mimblet stays linked to the slot it came from, in state Steal, while its object hangs
// under the thief. Without that link there is nothing to claim, so the check ends early.
void ClaimCarried(const Slot* slot, const SceneObject& carrier, Claims& claims, Lines& breaches) {
  if (!slot || slot->_state != SlotState::Steal || !slot->_mimbletMonster) {
    return breaches.push_back(carrier.name + " carries from a slot that has lost nothing");
  }
  claims[slot->_mimbletMonster.Get()].push_back("with " + carrier.name);
  if (slot->_mimbletMonster->Object().Parent() != &carrier) {
    breaches.push_back(carrier.name + " does not hold what it carries");
  }
}

Claims GatherClaims(const Mimblets& mimblets, Lines& breaches) {
  Claims claims;
  for (const auto& mimblet : Root()._mimbletSpawnManager->mimblets)
    claims[mimblet.Get()].push_back("on the road");
  for (const Ref<House>& house : Houses().houseList) {
    for (const Slot* slot : SlotsOf(*house)) {
      // A slot whose mimblet is being carried off must not count here, or that mimblet would have
      // two places: the slot and its thief.
      if (slot->IsOccupied()) claims[slot->_mimbletMonster.Get()].push_back("in " + NameOf(*slot));
    }
  }
  if (PlayerAction().IsCarrying()) {
    ClaimCarried(PlayerAction()._stealMimbletMonster->slot.Get(), Player().Object(), claims, breaches);
  }
  for (const Ref<BotController>& bot : Houses().botLists) {
    if (const Ref<Slot> slot = bot->_botAction->_StealSlot)
      ClaimCarried(slot.Get(), bot->Object(), claims, breaches);
  }
  for (const Ref<MimbletMonster>& mimblet : mimblets) {
    Lines& places = claims[mimblet.Get()];
    // At most one of these three applies, and inactivity comes first, so flags left on a pooled
    // mimblet add no second claim. One that is inactive but still listed on the road gets two
    // claims and is reported.
    if (!mimblet->Object().IsActiveInHierarchy()) {
      places.push_back("in its pool");
    } else if (mimblet->isMoveToSlot) {
      places.push_back("on its way to a slot");
    } else if (mimblet->isFree && mimblet->IsForSale()) {
      places.push_back("at a gift spot");
    }
  }
  return claims;
}

void CheckMimblets(const Mimblets& mimblets, Lines& breaches) {
  Claims claims = GatherClaims(mimblets, breaches);
  for (const Ref<MimbletMonster>& mimblet : mimblets) {
    // A mimblet that nothing has claimed has an empty list here, which is how a lost one shows up.
    const Lines& places = claims[mimblet.Get()];
    const MimbletType kind = mimblet->mimbletType;
    if (places.empty()) breaches.push_back(fmt::format("a {} is nowhere", kind));
    if (places.size() > 1) breaches.push_back(fmt::format("a {} is {} and {}", kind, places[0], places[1]));

    const Ref<Slot> slot = mimblet->slot;
    if (!slot) continue;
    // On the way to its slot a mimblet already points there, while the slot is marked Full but
    // holds none yet. This is the one case in which the link may run one way.
    const bool isAwaited = mimblet->isMoveToSlot && slot->_state == SlotState::Full && !slot->_mimbletMonster;
    if (!isAwaited && slot->_mimbletMonster != mimblet) {
      breaches.push_back(fmt::format("a {} points at {}, which does not know it", kind, NameOf(*slot)));
    }
    if (mimblet->IsForSale())
      breaches.push_back(fmt::format("the {} of {} is for sale", kind, NameOf(*slot)));
  }
}

void CheckSlot(const Slot& slot, const Mimblets& mimblets, Lines& breaches) {
  const auto report = [&](std::string_view problem) {
    breaches.push_back(fmt::format("{} {}", NameOf(slot), problem));
  };
  const Ref<MimbletMonster> tenant = slot._mimbletMonster;
  // The reverse of the link check in CheckMimblets.
  if (tenant && tenant->slot != &slot) report("points at a mimblet that does not know it");
  if (slot._state == SlotState::Empty) {
    if (tenant) report("is empty and holds a mimblet");
  } else if (std::ranges::count_if(mimblets, [&](const auto& each) { return each->slot == &slot; }) != 1) {
    report("is taken, and not by exactly one mimblet");
  }
  if (slot.IsOccupied() && Distance(tenant->Object().Position(), slot._mimbletPos->Position()) > 0.1f) {
    report("has a mimblet that stands somewhere else");
  }
  // Earning must match in both directions: an occupied slot of the player earns, while a bot's
  // slot or an unoccupied one does not.
  const bool shouldEarn = slot._house->IsPlayers() && slot.IsOccupied();
  if (slot.IsEarning() != shouldEarn) report(shouldEarn ? "earns nothing" : "earns, and should not");
}

/// For each kind, how many more are stored than are in the player's house. One that a thief carries is still
/// the player's.
std::map<MimbletType, int> StoredSurplus() {
  // With A, A and B stored, and A and C in the house, the result is A 1, B 1 and C -1. Stored
  // numbers that match no kind are skipped.
  std::map<MimbletType, int> surplus;
  for (const int number : Profile().mimbletInventory) {
    if (const std::optional<MimbletType> kind = MimbletFromNumber(number)) ++surplus[*kind];
  }
  for (const Slot* slot : SlotsOf(PlayerHouse())) {
    if (slot->_mimbletMonster) --surplus[slot->_mimbletMonster->mimbletType];
  }
  return surplus;
}

void CheckInventory(int unplaced, Lines& breaches) {
  int total = 0;
  for (const auto& [kind, count] : StoredSurplus()) {
    if (count < 0) breaches.push_back(fmt::format("a {} in the player's house is not stored", kind));
    // Negative counts are reported above and left out here, so a missing C cannot hide a surplus
    // A. With a total of 3 and 2 unplaced, 1 is reported.
    total += std::max(count, 0);
  }
  if (total > unplaced)
    breaches.push_back(fmt::format("{} stored mimblets are not in the house", total - unplaced));
}

void CheckOnMap(const SceneObject& object, Lines& breaches) {
  // A jump from the top of a hedge or a fountain gets this far from the ground that agents walk on.
  constexpr float kFarthest = 8;
  constexpr float kLowest = -1;
  const Vec3 at = object.Position();
  // Both conditions are needed: the height limit catches a fall that is still within reach of the
  // mesh.
  if (at.y > kLowest && Use<NavMesh>().Locate(at, kFarthest)) return;
  breaches.push_back(
      fmt::format("{} is off the map at ({:.1f}, {:.1f}, {:.1f})", object.name, at.x, at.y, at.z));
}

}  // namespace

std::vector<Slot*> SlotsOf(const House& house) {
  std::vector<Slot*> slots;
  for (const Ref<FloorManager>& floor : house.floors) {
    for (const Ref<Slot>& slot : floor->floorSlots) slots.push_back(slot.Get());
  }
  return slots;
}

Invariants::Invariants() {
  // A surplus is excused only when the house is full. With a free slot the allowance stays 0, and
  // any stored mimblet missing from the house is a breach.
  if (PlayerHouse().FindFreeSlot()) return;
  for (const auto& [kind, count] : StoredSurplus()) _unplaced += std::max(count, 0);
}

std::vector<std::string> Invariants::Breaches() const {
  Lines breaches;
  // Inactive ones are needed too, since a slot or a list may still point at a mimblet that is back
  // in its pool.
  const Mimblets mimblets = Use<Scene>().FindAll<MimbletMonster>(Include::Inactive);
  CheckMimblets(mimblets, breaches);
  for (const Ref<House>& house : Houses().houseList) {
    for (const Slot* slot : SlotsOf(*house)) CheckSlot(*slot, mimblets, breaches);
  }
  CheckInventory(_unplaced, breaches);

  CheckOnMap(Player().Object(), breaches);
  for (const Ref<BotController>& bot : Houses().botLists) CheckOnMap(bot->Object(), breaches);
  for (const Ref<MimbletMonster>& mimblet : mimblets) {
    if (mimblet->IsLive()) CheckOnMap(mimblet->Object(), breaches);
  }
  return breaches;
}

}  // namespace autoplay
