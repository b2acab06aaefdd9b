/*
 * Shows one model at the house's upgrade point and swaps it on a timer for a random kind that the
 * upgrade panel still lists as needed. SetInfo must come first, as it fixes the point and starts
 * the timer. Upgrades and gifts restart that timer, so the next timed swap is a full wait away.
 */
#include "game/world/mimblets/spawn_mimblet_for_upgrade.h"

#include "engine/core/random.h"
#include "game/characters/player/third_person_action.h"
#include "game/data/object_pool.h"
#include "game/shortcuts.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/upgrade/upgrade_panel.h"
#include "game/world/houses/house.h"
#include "game/world/mimblets/mimblet_model.h"
#include "game/world/mimblets/mimblet_monster.h"

namespace game {

void SpawnMimbletForUpgrade::SetInfo() {
  posSpawn = PlayerHouse().mimbletUpgradePoint;
  ResetCoroutineSpawn();
}

void SpawnMimbletForUpgrade::ResetCoroutineSpawn() {
  _coroutineSpawnMimblet.Stop();
  _coroutineSpawnMimblet = CoroutineSpawnMimblet();
}

EnabledRoutine SpawnMimbletForUpgrade::CoroutineSpawnMimblet() {
  while (true) {
    // The wait comes first, so nothing is on show right after SetInfo.
    co_await Seconds(Config().timeSpawnMimbletUpgrade);
    Refresh();
  }
}

Routine SpawnMimbletForUpgrade::SpawnNewMimbletForLevelUpgrade() {
  // With no model on show there is nothing to replace, and the running timer is left as it is.
  if (!_currentModel) co_return;
  ResetCoroutineSpawn();
  co_await NextFrame();
  Refresh();
}

void SpawnMimbletForUpgrade::Refresh() {
  const std::vector<MimbletType> listMimbletType = Ui().upgradePanel->GetMimbletNeedUpgrade();
  // When nothing is needed, the present model stays.
  if (listMimbletType.empty()) return;
  const MimbletType wanted = Random::Pick(listMimbletType);
  // The same kind keeps its model, and with it the videos watched.
  if (_currentModel && _currentModel->type == wanted) return;
  RemoveModel();
  InitModel(wanted);
}

void SpawnMimbletForUpgrade::InitModel(MimbletType type) {
  _currentModel = Pool().InstantiateMimbletModel(type, posSpawn->Position());
  _currentModel->rawMimblet = RowOf(type);
  _currentModel->Object().SetParent(posSpawn.Get());
  _currentModel->SetInfo();
}

void SpawnMimbletForUpgrade::RemoveModel() {
  if (!_currentModel) return;
  // The object goes back to a pool, and its next user must not inherit a changed scale.
  _currentModel->Object().SetLocalScale(Vec3(1));
  Pool().DestroyMimbletModel(_currentModel->type, _currentModel->Object());
  _currentModel = nullptr;
}

Routine SpawnMimbletForUpgrade::SpawnMimblet(MimbletType type) {
  ResetCoroutineSpawn();
  const Ref<MimbletMonster> gift = MimbletMonster::TakeHidden(type, posSpawn->Position());
  co_await Frames(3);
  gift->Object().SetRotation(posSpawn->Rotation());
  // Marked free before it is offered and bought, so both steps see a gift.
  gift->isFree = true;
  gift->Offer();
  // The purchase below takes no argument, so the gift has to be set as its target first.
  PlayerAction().SetBuyMimbletMonster(gift);
  PlayerAction().OnBuyMimbletMonster();
}

}  // namespace game
