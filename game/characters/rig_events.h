/*
 * Declares the handlers that let animation clips time a swing. The base subscribes to the animator
 * and dispatches by name, while the subclasses supply the reactions, so a subclass that overrides
 * OnCreate must still call the base one or it hears no events.
 */
#pragma once

#include <string_view>

#include "engine/async/routine.h"
#include "game/fwd.h"

namespace game {

/// Takes the events "TakeDamage", "OnEndAttack" and "OnEndHit" from the animator on its object.
class RigEvents : public Component {
 protected:
  void OnCreate() override;

 private:
  void Dispatch(std::string_view event);

  virtual void TakeDamage() = 0;
  virtual void OnEndAttack() = 0;
  virtual void OnEndHit() = 0;
};

class PlayerAnimation : public RigEvents {
 public:
  Ref<PlayerTakeDamage> playerTakeDamage;

 private:
  void OnValidate() override;
  void TakeDamage() override;
  void OnEndAttack() override;
  // Nothing awaits the routine, so the handler returns without waiting for it.
  void OnEndHit() override { ReseHit(); }
  Routine ReseHit();

  Ref<pThirdPersonAction> _action;
};

class BotAnimation : public RigEvents {
 public:
  Ref<PlayerTakeDamage> _playerTakeDamage;

 private:
  void OnValidate() override;
  void TakeDamage() override;
  void OnEndAttack() override;
  void OnEndHit() override;

  Ref<BotController> _botController;
};

}  // namespace game
