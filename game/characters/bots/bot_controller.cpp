/*
 * Holds a bot's identity, seats it on a vehicle, and turns a hit into a flag for the behaviour
 * tree and a knockback. Each update refreshes the body's animation and walking speed from its
 * current state. What the bot does next is left to the tree, which learns of a hit through a
 * variable; the body's own hit flag is kept in BotAction.
 */
#include "game/characters/bots/bot_controller.h"

#include "engine/animation/animator.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/navigation/nav_agent.h"
#include "engine/text/world_text.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/tasks/bot_task.h"
#include "game/characters/shove.h"
#include "game/data/audio_manager.h"
#include "game/shortcuts.h"
#include "game/world/effects/effect.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/locks/lock_base.h"

namespace game {
namespace {

constexpr Vec3 kIceAroundVehicle{1.7f, 1.4f, 1.9f};

}  // namespace

void BotController::OnValidate() {
  _botAction = Object().Find<BotAction>();
  _behaviorTree = Object().Find<BehaviorTree>();
  const auto* ice = Object().FindInChildren<IceFloorFx>(Include::Inactive);
  // An effect that is already assigned wins over the one found among the children.
  if (!_IceFloorFx && ice) _IceFloorFx = ice->Object();
}

void BotController::SetInfo(int houseId, const std::string& name) {
  _houseId = houseId;
  _nameTxt->text = name;
  _botAction->SetInfo();
  if (!_IceFloorFx) return Log::Info("<color=red>IceFloorFx is null</color>");
  _IceFloorFx->SetActive(false);
}

// The seat offset is added to the present local positions, so a second call would lift everything
// again: a name at height 2 with a seat of 1 goes to 3, then to 4.
void BotController::Mount(VehicleType type, SceneObject& vehicle) {
  vehicle.SetParent(&Object());
  SetVehicle(vehicle);
  _vehicleType = type;
  const Vec3 seat = Config().vehicleBotPostionDict.at(type);
  for (SceneObject* lifted :
       {&GetMeshTransform(), &_nameTxt->Object(), _mimbletPoint.Get(), _botAction->_stunFx.Get()}) {
    lifted->SetLocalPosition(lifted->LocalPosition() + seat);
  }
  if (_IceFloorFx) _IceFloorFx->SetLocalScale(kIceAroundVehicle);
  // This pose lasts, because BotAction changes the pose for carrying only while no vehicle is set.
  _botAction->SetPlayerAnimationType(RidingPose(type));
  _botAction->_vehicleAnimator = vehicle.FindInChildren<Animator>();
}

SceneObject& BotController::GetMeshTransform() const { return _botAction->_Animator->Object(); }

House& BotController::Home() const { return Houses().HouseAt(_houseId); }

// One locked floor is enough for the whole house to count as locked.
bool BotController::CheckHouseLocked() const {
  return Home().GroundFloor().lockBase->IsLocked() || Home().SecondFloor().lockBase->IsLocked();
}

// Sets the position outright, with no walk along a path.
void BotController::SendHome() { Object().SetPosition(Home().GetMimbletPoint().Position()); }

// The speed is set anew on each update, so picking up or losing a mimblet, or a change of the
// speed rate, takes effect without anyone announcing it.
void BotController::OnTickableUpdated(float /*dt*/) {
  _botAction->SetAnimation();
  if (_botAction->_StealSlot) {
    _botAction->SetAgentSpeedSteal();
  } else {
    _botAction->SetAgentSpeedNormal();
  }
}

bool BotController::IsHitAttack() const { return _botAction->_IsHit; }

void BotController::SetHitAttack(bool isHit) { _botAction->_IsHit = isHit; }

void BotController::TakeDamage(SceneObject* attacker) {
  SetHitAttack(true);
  if (!attacker) return Log::Warning("No attacker provided for TakeDamage.");
  // The tree hears of every hit, since only the tree ever ends one.
  _behaviorTree->SetBool(BotVariable::kIsHit, true);
  // A hit during a knockback does not start another, so two slides never add up.
  if (!isBeingKnockedBack) KnockbackAsync(Shove::Direction(attacker->Position(), Object().Position()));
}

// With the default values the bot slides 13 units in 0.4 seconds. The flag stays up until the
// slide has ended.
Routine BotController::KnockbackAsync(Vec3 direction) {
  isBeingKnockedBack = true;
  PlaySound(SoundType::getHit);
  // The steps go through the navigation agent instead of being written to the object's position.
  const auto move = [this](Vec3 step) { _botAction->_Agent->Shove(step); };
  const Routine slide = Shove::Play(*this, direction * knockbackDistance, knockbackDuration, move);
  co_await slide;
  isBeingKnockedBack = false;
}

}  // namespace game
