/*
 * Fills the road with one walking mimblet per marker at the start, then adds another after each
 * interval, and refills the player's house from the saved inventory. SetInfo sets both going as
 * routines spread over frames, so house and road fill side by side. A spawn draws a kind, takes a
 * hidden mimblet from its pool, waits a few frames, then offers it and sends it toward the exit.
 * Walkers are kept in `mimblets`, the list that the search for a bot's purchase reads and
 * RemoveMimblet shortens.
 */
#include "game/world/mimblets/mimblet_spawn_manager.h"

#include "framework/core/extensions/list_extensions.h"
#include "game/shortcuts.h"
#include "game/world/game_controller.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot.h"
#include "game/world/map/map_manager.h"
#include "game/world/mimblets/mimblet_monster.h"

namespace game {
namespace {

constexpr float kFirstSpawnDelay = 2;
constexpr float kCountdownRestartDelay = 2;
/// Bots shop between these distances from the start of the road.
constexpr float kShoppingStart = 50;
constexpr float kShoppingEnd = 220;

WeightedRandomizer<MimbletType> PickerFrom(const std::vector<MimbletLegendInfo>& rows) {
  WeightedRandomizer<MimbletType> picker(static_cast<int>(rows.size()));
  for (const MimbletLegendInfo& row : rows) picker.AddOrUpdateValue(row.MimbletType, row.Rate);
  return picker;
}

}  // namespace

void MimbletSpawnManager::SetInfo() {
  LoadMimbletInventory();
  InitMimbletLegendRandomizer();
  InitMimbletWeightedRandomizer();
  // Comes last because its draws need the pickers filled above.
  SpawnRoutine();
}

Routine MimbletSpawnManager::LoadMimbletInventory() {
  // A copy, because the loop sleeps between entries and the profile's list could change meanwhile.
  const std::vector<int> stored = Profile().mimbletInventory;
  if (stored.empty()) Log::Info("No mimblet IDs found in inventory.");
  for (const int number : stored) {
    const std::optional<MimbletType> kind = MimbletFromNumber(number);
    if (!kind) continue;
    const Ref<Slot> slot = PlayerHouse().FindFreeSlot();
    // A full house ends the load, so the remaining entries get no slot here.
    if (!slot) co_return;
    slot->Populate(*kind, *mimbletParent);
    co_await NextFrame();
    slot->StartLoop();
    co_await NextFrame();
  }
}

void MimbletSpawnManager::InitMimbletLegendRandomizer() {
  mimbletTypeLegendRandomizer = PickerFrom(Game().legendMimbletData.mimbletLegendInfos);
  mimbletTypeMythicRandomizer = PickerFrom(Game().legendMimbletData.mimbletMythicInfos);
}

void MimbletSpawnManager::InitMimbletWeightedRandomizer() {
  // Starting from an empty picker drops the old weights, so this can run again when the luck
  // changes.
  mimbletTypeRandomizer = WeightedRandomizer<MimbletType>(enumCount<MimbletType>);
  for (const MimbletType kind : enumValues<MimbletType>) {
    if (kind == MimbletType::None || Contains(Config().nonSpawnableMimblets, kind)) continue;
    const int weight = Profile().upgradeBaseLevelProfiles.CaculateRateByLuck(RowOf(kind));
    mimbletTypeRandomizer.AddOrUpdateValue(kind, weight);
  }
}

Routine MimbletSpawnManager::SpawnRoutine() {
  co_await NextFrame();
  spawnInterval = Config().spawnMimbletInterval;
  // Not awaited: the two-second delay runs alongside the filling of the road, which takes three
  // frames per marker.
  SpawnMimbletInit();
  co_await Seconds(kFirstSpawnDelay);
  while (true) {
    SpawnMimblet();
    co_await Seconds(spawnInterval);
  }
}

Routine MimbletSpawnManager::SpawnMimbletInit() {
  const std::vector<Ref<SceneObject>> markers = spawnedObjects;
  for (const Ref<SceneObject>& marker : markers) {
    const MimbletType kind = DrawOrdinaryKind();
    // A draw of None leaves this marker without a mimblet.
    if (kind == MimbletType::None) continue;
    const Ref<MimbletMonster> mimblet = MimbletMonster::TakeHidden(kind, marker->Position());
    mimblets.push_back(mimblet);
    co_await Frames(2);
    SendDownTheRoad(*mimblet);
    co_await NextFrame();
  }
}

Routine MimbletSpawnManager::SpawnMimblet() {
  const MimbletType kind = DrawNextKind();
  if (kind == MimbletType::None) co_return;
  const Ref<MimbletMonster> mimblet = MimbletMonster::TakeHidden(kind, spawnPoint->Position());
  co_await Frames(3);
  SendDownTheRoad(*mimblet);
  mimblets.push_back(mimblet);
}

void MimbletSpawnManager::SendDownTheRoad(MimbletMonster& mimblet) {
  mimblet.Object().SetParent(mimbletParent.Get());
  // Faces along the whole road, from start to exit, whichever marker it begins at.
  mimblet.Object().SetForward(Flat(targetPoint->Position() - spawnPoint->Position()));
  mimblet.Offer();
  mimblet.MoveToAndWait(targetPoint->Position(), TargetMoveType::Out);
}

MimbletType MimbletSpawnManager::DrawOrdinaryKind() const {
  if (Config().is_ios) return ArrayAndListExtensions::RandomElement(Config().mimbletIOSList);
  return mimbletTypeRandomizer.GetRandom();
}

MimbletType MimbletSpawnManager::DrawNextKind() {
  MimbletType kind = DrawOrdinaryKind();
  // On iOS the kind comes from a fixed list, and the legend and mythic countdowns are left alone.
  if (Config().is_ios) return kind;
  MapManager& map = *Root()._mapManager;
  if (map.CanSpawnMimbletLegend) {
    kind = mimbletTypeLegendRandomizer.GetRandom();
    map.StartSpawnLegend(kCountdownRestartDelay);
  }
  // Checked last, so when both are due the mythic kind replaces the legend one and both countdowns
  // restart.
  if (map.CanSpawnMimbletMythic) {
    kind = mimbletTypeMythicRandomizer.GetRandom();
    map.StartSpawnMythic(kCountdownRestartDelay);
  }
  return kind;
}

// A target that is no longer listed only leaves a log line, so a repeated removal changes nothing.
void MimbletSpawnManager::RemoveMimblet(const MimbletMonster& target) {
  if (!RemoveFirst(mimblets, &target)) Log::Info("Mimblet không có trong danh sách.");
}

MimbletMonster* MimbletSpawnManager::GetNearestMimbletToSpawnPoint() const {
  MimbletMonster* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (const Ref<MimbletMonster>& mimblet : mimblets) {
    if (!mimblet || !mimblet->Object().IsActiveInHierarchy()) continue;
    const float distance = Distance(spawnPoint->Position(), mimblet->Object().Position());
    // Both ends of the stretch count. With mimblets at 30, 80 and 150, the first is too close and
    // 80 beats 150; on a tie the earlier entry stays.
    if (distance < kShoppingStart || distance > kShoppingEnd || distance >= nearestDistance) continue;
    nearest = mimblet.Get();
    nearestDistance = distance;
  }
  return nearest;
}

void MimbletSpawnManager::DestroyAllSpawnedObjects() {
  // The member is emptied before the first marker is destroyed, so it never holds destroyed ones.
  for (const Ref<SceneObject>& marker : std::exchange(spawnedObjects, {})) {
    if (marker) marker->DestroyNow();
  }
}

}  // namespace game
