#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "framework/core/tickable_behaviour.h"
#include "game/fwd.h"

namespace game {

/// The ring on the ground that fills while the player stands on it. It knows nothing of players or rewards.
class ProgressReward : public TickableBehaviour {
 public:
  Ref<SpriteRenderer> sprite;
  Ref<WorldText> txtInfoReward;
  /// The property of the sprite's material that holds the arc.
  std::string _name = "_Arc2";
  bool isFill = false;
  /// Raised when the ring is full.
  Signal<> action;

  void ResetProcess();
  void SetTextInfoReward(int cur, int max);
  void Test() { isFill = true; }
  void OnTickableUpdated(float dt) override;

 private:
  static constexpr float kEmpty = 360;
  /// Degrees per second.
  static constexpr float kSpeed = 1000;

  void OnCreate() override { ResetProcess(); }
  void SetAngle(float degrees);

  /// What is still missing of the full circle.
  float angle = kEmpty;
};

}  // namespace game
