#pragma once

#include "engine/core/math.h"
#include "framework/core/tickable_behaviour.h"
#include "game/data/mimblet_type.h"
#include "game/fwd.h"

namespace game {

/// The book's turntable. A swipe that begins on the left half of the screen turns the model on it.
class RenderModelManager : public TickableBehaviour {
 public:
  Ref<SceneObject> modelParent;

  void InitModel(MimbletType type);
  void RemoveModel();
  /// Turns the model to face the camera.
  void SetRotateModel();
  MimbletModel* CurrentModel() const { return _currentModel.Get(); }

  void OnTickableUpdated(float dt) override;

 private:
  Ref<MimbletModel> _currentModel;
  Vec2 swipeStartPos{0};
  bool isSwiping = false;
};

}  // namespace game
