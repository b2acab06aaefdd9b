#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/fwd.h"

namespace game {

/// The volume that fills a house. It knows who is inside, throws out intruders, and meets the magic key.
class RaycastBotInHouse : public Component {
 public:
  Ref<House> houseParent;

  /// Each intruder gives back what it carries and is sent home.
  void RemoveAllBotFromHouse();
  void RemovePlayer();

 private:
  void OnValidate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void Admit(BotController& bot);
  void AdmitPlayer();

  /// The bots of other houses that are inside.
  std::vector<Ref<BotController>> BotControllers;
  /// The player, while inside.
  Ref<pThirdPersonController> playerController;
};

}  // namespace game
