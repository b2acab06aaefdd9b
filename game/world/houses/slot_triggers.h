#pragma once

#include "engine/scene/component.h"
#include "game/fwd.h"

namespace game {

/// The pad in front of a slot. At home it pays out and offers a sale; elsewhere it offers a theft.
class SlotButton : public Component {
 public:
  Ref<Slot> slot;

 private:
  void OnValidate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool IsAtHome() const;
  void Collect();
  void OfferTheft();
  void WithdrawSale();
  void WithdrawTheft();
};

/// The patch at a house's entrance where its owner hands in a stolen mimblet.
class CollectZone : public Component {
 public:
  Ref<House> house;

 private:
  void OnValidate() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
