#pragma once

#include "engine/behavior/task.h"
#include "engine/core/math.h"
#include "game/fwd.h"

namespace game {

// The bots' tasks answer back to front: an action fails when its work is done, and most conditionals fail
// when there is something to do. So a selector of a conditional and an action reads "all is well, or else see
// to it".

/// The tree's variables.
namespace BotVariable {
inline constexpr const char* kIsHit = "IsHit";
inline constexpr const char* kIsDetectedPlayer = "IsDetectedPlayer";
inline constexpr const char* kCanAttack = "CanAttack";
inline constexpr const char* kTarget = "Target";
inline constexpr const char* kIsReachTarget = "IsReachTarget";
}  // namespace BotVariable

/// Gives a task the bot whose tree it is in.
class BotAccess {
 protected:
  explicit BotAccess(const Task* task) : _task(task) {}

  BotController& Bot() const;
  BotAction& Body() const;
  NavAgent& Agent() const;
  /// The object of what the bot has spotted, or null.
  SceneObject* SpottedObject() const;
  float DistanceTo(const SceneObject& object) const;
  /// Draws whether the bot means to go and lock its house.
  void RollReturnToLock() const;

 private:
  const Task* _task;
  mutable Ref<BotController> _botController;
};

class BaseBotAction : public ActionTask, protected BotAccess {
 protected:
  BaseBotAction() : BotAccess(this) {}
};

class BaseBotConditional : public ConditionalTask, protected BotAccess {
 protected:
  BaseBotConditional() : BotAccess(this) {}
};

inline TaskStatus SuccessIf(bool condition) { return condition ? TaskStatus::Success : TaskStatus::Failure; }
inline TaskStatus FailureIf(bool condition) { return SuccessIf(!condition); }
/// A one in `sides` chance.
bool OneIn(int sides);

}  // namespace game
