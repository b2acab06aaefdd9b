#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "framework/core/singleton.h"
#include "game/data/enums.h"
#include "game/fwd.h"

namespace game {

/// The root of the game scene. It knows every manager, sets the scene up, dresses the player, and sends hits
/// to whichever body the player has at the moment.
class GameController : public Singleton<GameController> {
 public:
  static constexpr std::size_t kMostPets = 3;

  Ref<CameraController> _CameraController;
  Ref<pThirdPersonController> _pThirdPersonController;
  /// Set exactly while the player rides.
  Ref<VehicleController> _vehicleController;
  Ref<TrapManager> _trapManager;
  Ref<BoosterManager> _boosterManager;
  Ref<HouseManager> _houseManager;
  Ref<MimbletSpawnManager> _mimbletSpawnManager;
  Ref<PetManager> _petManager;
  Ref<SkinManager> _skinManager;
  Ref<SceneObject> attakerTrans;
  Ref<PosSpawnManager> _posSpawnManager;
  Ref<VehicleManager> _vehicleManager;
  Ref<RenderModelManager> _renderModelManager;
  Ref<BotPointManager> _botPointManager;
  Ref<SpawnMimbletRatting> _spawnMimbletRatting;
  Ref<MiniEventManager> _miniEventManager;
  Ref<AppReviewManager> _appReviewManager;
  Ref<SpawnMimbletForUpgrade> _spawnMimbletForUpgrade;
  Ref<MapManager> _mapManager;
  /// The player's pets, in the order in which they were equipped.
  std::vector<Ref<PetController>> petControllers;
  /// The outfit that `SetCharacterType` applies.
  CharacterType charType = CharacterType::Default;

  void EquipSkin(CharacterType type);
  /// Grants an outfit with its cups, and puts it on.
  void GetSkin(CharacterType type);
  void SetCharacterType();

  void EquipVehicle(VehicleType vehicleType);
  /// Grants a vehicle, and mounts it.
  void GetVehicle(VehicleType vehicleType);
  void ExitVehicle();
  void SetVehicleType(Ref<VehicleController> vehicleController) { _vehicleController = vehicleController; }

  /// Refused for a pet that follows already, and when `kMostPets` do.
  void EquipPet(PetType type);
  void UnlockPet(PetType type);
  void UnequipPet(PetType type);

  /// Works out what the owned pets and vehicles add to the gold rate.
  void CheckRateBonusGold();
  /// The same, and shows the new rate at the player's house.
  void ChangeTextGoldRateCollectionPlayer();

  /// What moves the player about: the ridden vehicle, or else the player's own controller.
  JoystickMover& ActiveBody() const;
  /// Whether that body is still reeling from a blow.
  bool IsBodyHit() const;
  /// Puts that body at the player's door, at once.
  void SendBodyHome();
  Routine HouseBack();
  void TakeDamageFromEnemy(Vec3 attackerPosition, Collider& player, SceneObject* rootTransform);
  void PlayerTriggerSpikeTrap();
  void PlayerTriggerBearTrap();
  void ShakeCamera(float duration, float magnitude);

 private:
  void Init() override {}
  void OnValidate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { SetInfo(); }

  void SetInfo();
  Routine EnableBot();
  void CheckIosPlatform();
  void SelectPlayerEventCallback();
  void UseFreezeBoosterEventCallback();
  void CancleFreezeBoosterEventCallback();

  Routine SetType();
  void PuffSmoke();
  void InitVehicle(VehicleType vehicleType);
  void UseVehicle();
  void SetPlayerAnimation(VehicleType type);
  void InitPetEquiped();
  void InitPet(PetType petType);
  void StartShake();
  void EndShake();
};

}  // namespace game
