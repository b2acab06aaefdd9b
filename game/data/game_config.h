#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/layer_mask.h"
#include "game/data/mimblet_type.h"

namespace game {

struct VehicleInfo {
  float MoveSpeed = 0;
  float CameraDistance = 0;
};

/// How the player or a vehicle moves.
struct PlayerConfig {
  float MoveSpeed = 8;
  float MoveSpeedMimblet = 6;  ///< While carrying one.
  float RotationSmoothTime = 0.12f;
  float JumpHeight = 3;
  float Gravity = -15;
  float SpeedChangeRate = 10;
};

/// The sphere at a character's feet that tells whether it stands on something.
struct GroundCheckConfig {
  float GroundedOffset = -0.14f;
  float GroundedRadius = 0.28f;
  LayerMask GroundLayers;
};

/// The tuning of the whole game, from assets/tuning/game_config.json. Times are seconds.
struct GameConfig {
  bool isHideUI = false;
  /// The reduced game: no bots, shop, pets or vehicles, and only the kinds of `mimbletIOSList`.
  bool is_ios = false;

  // Advertisements.
  int inter_start_level = 0;
  int inter_capping = 0;
  int inter_after_reward_time = 0;
  float interStartTime = 90;  ///< Before the first ad break.
  float timeFrequency = 60;   ///< Between later ones.

  // Houses.
  int playerHouseId = 2;
  int lockDurationSeconds = 60;
  int rateLockNormal = 1;
  int rateLockReward = 5;          ///< How many times longer a lock lasts that is paid by a video.
  float percentBotLockHouse = 85;  ///< The chance that a bot goes back to lock its house.

  // Mimblets.
  float spawnMimbletInterval = 3;
  int mimbletLegendSpawnInterval = 60;
  int mimbletMythicSpawnInterval = 90;
  int timeSpawnMimbletAtHouse = 180;    ///< Before the rating gift appears.
  float timeSpawnMimbletUpgrade = 300;  ///< Between changes of the upgrade showcase.
  std::vector<MimbletType> mimbletIOSList;
  std::vector<MimbletType> nonSpawnableMimblets;
  /// From the carrier's carry point. Once loaded, every kind has an entry.
  std::map<MimbletType, Vec3> mimbletPostionDict;
  std::map<RarityType, std::string> colorRarityDict{
      {RarityType::Common, "#FFFFFF"}, {RarityType::Rare, "#CFE7FF"},   {RarityType::Epic, "#5E2A91"},
      {RarityType::Legend, "#FF0000"}, {RarityType::Mythic, "#FF00CC"}, {RarityType::MimbletGod, "#FF00CC"},
      {RarityType::Secret, "#FF00CC"}};
  std::map<VariantType, std::string> mimbletColorRarityDict{
      {VariantType::Normal, "#FFFFFF"},     {VariantType::Golden, "#CFE7FF"},
      {VariantType::Diamond, "#5E2A91"},    {VariantType::Rainbow, "#FF0000"},
      {VariantType::MimbletGod, "#FF00CC"}, {VariantType::Secect, "#FF00CC"}};

  // Boosters and chests.
  float timeX2Gold = 180;
  float goldRateDefault = 1;
  float goldRateX2 = 2;
  float timeFreezeAI = 30;
  float speedNormal = 1;     ///< A factor of the bots' speed.
  float speedFreeze = 0.5f;  ///< The same while they are frozen.
  float timeSpawnBooster = 60;
  int boosterMax = 5;
  float timeActiveChest = 30;

  // Traps.
  float timeSpawnTrap = 45;
  int trapMax = 5;
  int timeSpawnTrapAtBotHouse = 60;
  int maxTrapAtBotHouse = 4;
  int quantityBullet = 5;
  float gunAttackSpeed = 0.5f;  ///< Between two shots.
  float gunAttackRange = 13;

  // Pets, vehicles and outfits.
  float speedLow = 7;    ///< A pet's, near its owner.
  float speedFast = 20;  ///< A pet's, when it has fallen behind.
  std::map<VehicleType, VehicleInfo> vehicleInfoDict;
  /// How far a riding bot's model and name are moved.
  std::map<VehicleType, Vec3> vehicleBotPostionDict;
  std::vector<CharacterType> girlCharacters;

  /// Hands the capping times to the ad manager, and leaves the iOS mode.
  void GetRemoteConfig();
  void SetAdsInterCappingNormal() const;
  /// Gives every kind that has no carry offset a zero one.
  void AddMimbletPositionBase();
};

/// Reads and checks the tuning. Throws `DataError`.
GameConfig LoadGameConfig();

}  // namespace game
