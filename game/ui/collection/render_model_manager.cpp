/*
 * Shows one model beside the collection and lets a finger turn it. Touches are read on each tick
 * and turn the parent, not the model, so InitModel also resets the parent's rotation.
 */
#include "game/ui/collection/render_model_manager.h"

#include "engine/platform/input.h"
#include "game/characters/camera/touch_field.h"
#include "game/data/object_pool.h"
#include "game/shortcuts.h"
#include "game/world/mimblets/mimblet_model.h"
#include "game/world/pickups/progress_reward.h"

namespace game {
namespace {

constexpr float kDegreesPerPixel = -0.3f;

}  // namespace

// An earlier model must be removed first, as its pointer is simply overwritten here.
void RenderModelManager::InitModel(MimbletType type) {
  _currentModel = Pool().InstantiateMimbletModel(type, modelParent->Position());
  _currentModel->progressReward->Object().SetActive(false);
  _currentModel->Object().SetParent(modelParent.Get());
  _currentModel->Object().SetLocalPose({});
  SetRotateModel();
}

void RenderModelManager::RemoveModel() {
  if (!_currentModel) return;
  Pool().DestroyMimbletModel(_currentModel->type, _currentModel->Object());
  _currentModel = nullptr;
  // A finger that is still down cannot turn the next model until a new touch begins.
  isSwiping = false;
}

void RenderModelManager::SetRotateModel() { modelParent->SetRotation(FromYaw(180)); }

void RenderModelManager::OnTickableUpdated(float /*dt*/) {
  const std::span<const Touch> touches = Use<Input>().Touches();
  if (!_currentModel || touches.empty()) return;
  const Touch& touch = touches.front();
  if (touch.phase == TouchPhase::Began || touch.IsOver()) {
    // Only a touch that begins in the left half starts a swipe, which may then cross the middle.
    isSwiping = !touch.IsOver() && touch.position.x < MiddleOfScreen();
  } else if (isSwiping) {
    const float degrees = (touch.position.x - swipeStartPos.x) * kDegreesPerPixel;
    modelParent->SetRotation(FromYaw(degrees) * modelParent->Rotation());
  }
  // This holds the last position, not the first, so each tick adds its own step: 10 pixels turn
  // the model by -3 degrees.
  swipeStartPos = touch.position;
}

}  // namespace game
