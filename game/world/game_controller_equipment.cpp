/*
 * Puts outfits, vehicles and pets on the player and writes each choice to the saved profile.
 * Granting an outfit or a vehicle records it as unlocked and then runs the ordinary equip path.
 * Riding makes the player's object a child of the vehicle and points the camera at it, and
 * dismounting reverses both; `_vehicleController` is what tells the two states apart. The gold
 * bonuses come from what is owned, not from what is in use, so they are worked out again after a
 * vehicle or pet is unlocked.
 */
#include "game/characters/camera/camera_collider.h"
#include "game/characters/camera/camera_controller.h"
#include "game/characters/camera/follow_player.h"
#include "game/characters/companions/pet_controller.h"
#include "game/characters/companions/vehicle_controller.h"
#include "game/characters/player/player_skin.h"
#include "game/characters/player/third_person_action.h"
#include "game/characters/player/third_person_controller.h"
#include "game/data/object_pool.h"
#include "game/shortcuts.h"
#include "game/ui/hud/button_weapon.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/inventory/unlock_cells.h"
#include "game/world/effects/effect.h"
#include "game/world/game_controller.h"
#include "game/world/houses/house.h"

namespace game {
namespace {

constexpr float kSmokeScale = 5;
constexpr float kCameraDistanceOnFoot = 10;

InventoryProfiles& Inventory() { return Profile().inventoryProfile; }

// Changes only the look. `EquipSkin` also saves the choice, while `SetCharacterType` leaves the
// profile as it is.
void Dress(CharacterType type) {
  // This may switch to the other rig, so the rig is asked for afterwards.
  Player()._playerSkin->SetCharacterType(type);
  PlayerSkin& rig = *Player()._playerSkin;
  rig.characterType = type;
  rig.SetActiveObject();
  rig.SetCharacterMaterial(type);
}

/// The sum of the bonuses of the owned rows, as a fraction.
template <class Row, class Kind>
float OwnedBonus(const std::vector<Row>& rows, Kind Row::*kind, const std::vector<Kind>& owned) {
  // The loop runs over the table and not over `owned`, so a kind that is listed twice in `owned`
  // still counts once, and one without a row adds nothing.
  float bonus = 0;
  for (const Row& row : rows) {
    if (Contains(owned, row.*kind)) bonus += row.ProfitBonus / 100;
  }
  return bonus;
}

}  // namespace

void GameController::EquipSkin(CharacterType type) {
  Dress(type);
  Player()._playerSkin->ShowPropOf(WeaponType::None);
  Profile().outfitProfile.skinEquip = type;
  SetType();
  Pool().slotOutfitPool[type].SetSibling();
}

// `EquipSkin` does not wait for this. The weapon is read after the frame has passed, so a weapon
// changed in between is the one whose prop appears on the new rig.
Routine GameController::SetType() {
  co_await NextFrame();
  Player()._playerSkin->ShowPropOf(Hud().buttonWeapon->weaponType);
  PuffSmoke();
}

void GameController::PuffSmoke() {
  Effect& smoke = Pool().InstantiateEffect(EffectType::vfx_Smoke, Player().Object().Position());
  smoke.Object().SetLocalScale(Vec3(kSmokeScale));
}

void GameController::GetSkin(CharacterType type) {
  Profile().outfitProfile.skinUnlocked.push_back(type);
  EquipSkin(type);
  Profile().SetCup(Pool().slotOutfitPool[type].rawOutfit.Cup);
}

void GameController::SetCharacterType() { Dress(charType); }

// `VehicleType::None` only changes the saved choice. It does not end a ride, which is the work of
// `ExitVehicle`.
void GameController::EquipVehicle(VehicleType vehicleType) {
  Inventory().vehicleEquip = vehicleType;
  if (vehicleType == VehicleType::None) return;
  // `ExitVehicle` resets `vehicleEquip` to `None`, which wipes the value stored above.
  // `UseVehicle` writes it again from the new vehicle, so a switch from one vehicle to another
  // ends with the new one saved.
  if (_vehicleController) ExitVehicle();
  InitVehicle(vehicleType);
  UseVehicle();
  Hud().ActiveExitVehicleButton(vehicleType);
  Pool().slotVehiclePool[vehicleType].SetSibling();
}

void GameController::InitVehicle(VehicleType vehicleType) {
  _vehicleController = Pool().InstantiateVehicle(vehicleType, Vec3(0));
}

void GameController::UseVehicle() {
  if (!_vehicleController) return Log::Error("VehicleController is null");
  VehicleController& vehicle = *_vehicleController;
  SceneObject& rider = Player().Object();
  // The vehicle is inactive while it is moved, so whatever runs on activation finds it already at
  // the rider's pose.
  vehicle.Object().SetActive(false);
  vehicle.Object().SetLocalPose({rider.Position(), rider.Rotation()});
  vehicle.Object().SetActive(true);

  Player().Halt();
  // Both flags are cleared before `SetAnimation`, so that a run or a jump is not carried over into
  // the ride.
  PlayerAction()._IsMove = false;
  PlayerAction()._IsJump = false;
  PlayerAction().SetAnimation();
  // The parent comes first because the rotation below is local: no rotation then means facing the
  // way the vehicle faces. The seat position is given in world space.
  rider.SetParent(&vehicle.Object());
  rider.SetPosition(vehicle._playerPos->Position());
  rider.SetLocalRotation(kNoRotation);

  // Speed and camera distance come from the same entry, so a vehicle type needs one in
  // `vehicleInfoDict` before it can be ridden.
  const VehicleInfo& info = Config().vehicleInfoDict.at(vehicle._vehicleType);
  vehicle._playerConfig.MoveSpeed = info.MoveSpeed;
  _CameraController->_FollowPlayer->SetTarget(vehicle._lookAtPoint);
  _CameraController->_CameraCollider->SetDistancePlayerMax(info.CameraDistance);
  Inventory().vehicleEquip = vehicle._vehicleType;
  SetPlayerAnimation(vehicle._vehicleType);
}

void GameController::SetPlayerAnimation(VehicleType type) {
  PlayerAction().SetPlayerAnimationType(RidingPose(type));
}

void GameController::ExitVehicle() {
  if (!_vehicleController) return Log::Error("VehicleController is null");
  // The field is emptied first, so anything called from here on already sees a player on foot. The
  // local reference serves for the rest of the clean-up.
  VehicleController& vehicle = *std::exchange(_vehicleController, nullptr);
  pThirdPersonController& player = Player();
  // The player has to leave the vehicle's hierarchy, and take the seat's position, before the
  // vehicle goes back to the pool below.
  player.Object().SetParent(nullptr);
  player.Object().SetPosition(vehicle._playerPos->Position());
  player.SetEnabled(true);
  _CameraController->_FollowPlayer->SetTarget(player._lookAtPoint);
  _CameraController->_CameraCollider->SetDistancePlayerMax(kCameraDistanceOnFoot);

  Inventory().vehicleEquip = VehicleType::None;
  vehicle.EndRide();
  Pool().DestroyVehicle(vehicle._vehicleType, vehicle.Object());
  PlayerAction().SetPlayerAnimationType(PlayerAnimType::Normal);
  Hud().DeactiveExitVehicleButton();
}

void GameController::GetVehicle(VehicleType vehicleType) {
  if (Inventory().vehicleEquip != VehicleType::None) ExitVehicle();
  // The unlock has to be stored before the rate is refreshed at the end, because the bonus is
  // summed over `vehicleUnlocked`.
  Inventory().vehicleUnlocked.push_back(vehicleType);
  EquipVehicle(vehicleType);
  PuffSmoke();
  ChangeTextGoldRateCollectionPlayer();
}

// Brings the saved pets into the scene without changing the saved list. If five valid pets are
// listed, the first three appear and the other two stay in the list.
void GameController::InitPetEquiped() {
  for (const PetType type : Inventory().petEquip) {
    // A damaged save may list anything, and any number of times.
    if (Game().rawPetData.Find(type) && petControllers.size() < kMostPets) InitPet(type);
  }
}

void GameController::InitPet(PetType petType) {
  PetController& pet = Pool().InstantiatePet(petType, Vec3(0));
  petControllers.push_back(pet);
  // The owner is set before `OnPet`, so the pet knows whom it belongs to when that call runs.
  pet.owner = Player().Object();
  pet.OnPet();
}

void GameController::EquipPet(PetType type) {
  // The limit counts the pets in the scene, while the check for a repeat reads the saved list.
  if (petControllers.size() >= kMostPets || Contains(Inventory().petEquip, type)) return;
  Inventory().petEquip.push_back(type);
  InitPet(type);
  Pool().slotPetPool[type].SetSibling();
}

// Ownership only: the pet does not start to follow until `EquipPet` is called.
void GameController::UnlockPet(PetType type) {
  if (Contains(Inventory().petUnlocked, type)) return;
  Inventory().petUnlocked.push_back(type);
  Pool().slotPetPool[type].SetSibling();
  ChangeTextGoldRateCollectionPlayer();
}

void GameController::UnequipPet(PetType type) {
  const auto pet =
      std::ranges::find(petControllers, type, [](const auto& follower) { return follower->petType; });
  if (pet != petControllers.end()) {
    // The pool gets the object before `erase`, which makes the iterator invalid.
    Pool().DestroyPet(type, (*pet)->Object());
    petControllers.erase(pet);
  }
  // Runs even if no such pet was in the scene, so a saved entry that never got a follower can
  // still be removed.
  RemoveFirst(Inventory().petEquip, type);
  Pool().slotPetPool[type].SetSibling();
}

// Both fractions are replaced, not added to, so repeated calls do no harm.
void GameController::CheckRateBonusGold() {
  InventoryProfiles& inventory = Inventory();
  inventory.goldPercentBonusVehicle =
      OwnedBonus(Game().rawVehicleData.rawVehicles, &RawVehicle::VehicleType, inventory.vehicleUnlocked);
  inventory.goldPercentBonusPet =
      OwnedBonus(Game().rawPetData.rawPets, &RawPet::PetType, inventory.petUnlocked);
}

void GameController::ChangeTextGoldRateCollectionPlayer() {
  CheckRateBonusGold();
  PlayerHouse().ChangeTextCollectionRate(true);
}

}  // namespace game
