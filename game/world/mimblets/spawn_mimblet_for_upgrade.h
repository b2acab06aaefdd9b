#pragma once

#include "engine/async/routine.h"
#include "game/data/mimblet_type.h"
#include "game/fwd.h"

namespace game {

/// The showcase beside the player's house. It offers, for videos, a kind that the next upgrade still needs.
class SpawnMimbletForUpgrade : public Component {
 public:
  void SetInfo();
  /// After an upgrade: a model that is on show gives way to one for the new level.
  Routine SpawnNewMimbletForLevelUpgrade();
  void RemoveModel();
  /// Hands the player a real mimblet, for free.
  Routine SpawnMimblet(MimbletType type);

  MimbletModel* CurrentModel() const { return _currentModel.Get(); }

 private:
  EnabledRoutine CoroutineSpawnMimblet();
  void ResetCoroutineSpawn();
  void Refresh();
  void InitModel(MimbletType type);

  Ref<MimbletModel> _currentModel;
  Ref<SceneObject> posSpawn;
  Routine _coroutineSpawnMimblet;
};

}  // namespace game
