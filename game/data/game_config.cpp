/*
 * Reads the tuning file into a GameConfig, with one helper for each section, and checks number
 * ranges on the way. LoadGameConfig runs the helpers on one parsed document and returns the filled
 * struct. The methods at the end work on a config that is already loaded: two pass ad timings to
 * the ad manager, and one fills gaps in the carry offsets.
 */
#include "game/data/game_config.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "game/data/tables/enum_map.h"
#include "game/data/tables/field_readers.h"
#include "services/ads/ad_manager.h"

namespace game {
namespace {

// House ids run from 0 to 7.
constexpr int kHouseCount = 8;

// The conversion to Color is a check whose result is dropped: text that is not a colour fails
// here, at loading, while the config keeps the string itself.
std::string ReadColorText(const Json& json) {
  json.As<Color>();
  return json.As<std::string>();
}

Vec3 ReadOffset(const Json& json) { return json.As<Vec3>(); }

VehicleInfo ReadVehicleInfo(const Json& json) {
  return {Positive<float>(json["MoveSpeed"]), Positive<float>(json["CameraDistance"])};
}

// The first three may be zero, but the two times around ad breaks must be above it.
void ReadAdvertising(const Json& json, GameConfig& config) {
  config.inter_start_level = NotNegative<int>(json["inter_start_level"]);
  config.inter_capping = NotNegative<int>(json["inter_capping"]);
  config.inter_after_reward_time = NotNegative<int>(json["inter_after_reward_time"]);
  config.interStartTime = Positive<float>(json["interStartTime"]);
  config.timeFrequency = Positive<float>(json["timeFrequency"]);
}

void ReadHouses(const Json& json, GameConfig& config) {
  config.playerHouseId = Within(json["playerHouseId"], 0, kHouseCount - 1);
  config.lockDurationSeconds = Positive<int>(json["lockDurationSeconds"]);
  config.rateLockNormal = Positive<int>(json["rateLockNormal"]);
  config.rateLockReward = Positive<int>(json["rateLockReward"]);
  // A percentage, not a fraction: 85 means 85 in 100, and a value outside 0 to 100 is refused.
  config.percentBotLockHouse = Within(json["percentBotLockHouse"], 0.0f, 100.0f);
}

void ReadMimblets(const Json& json, GameConfig& config) {
  config.spawnMimbletInterval = Positive<float>(json["spawnMimbletInterval"]);
  config.mimbletLegendSpawnInterval = Positive<int>(json["mimbletLegendSpawnInterval"]);
  config.mimbletMythicSpawnInterval = Positive<int>(json["mimbletMythicSpawnInterval"]);
  config.timeSpawnMimbletAtHouse = NotNegative<int>(json["timeSpawnMimbletAtHouse"]);
  config.timeSpawnMimbletUpgrade = Positive<float>(json["timeSpawnMimbletUpgrade"]);
  config.mimbletIOSList = ReadList(json["mimbletIOSList"], NotNone<MimbletType>);
  config.nonSpawnableMimblets = ReadList(json["nonSpawnableMimblets"], NotNone<MimbletType>);
  config.mimbletPostionDict = ReadEnumMap<MimbletType>(json["mimbletPostionDict"], ReadOffset);
  // The file may leave kinds out. They get a zero offset here, after the reading, so that entries
  // from the file stand.
  AddMissingKeys(config.mimbletPostionDict, Vec3(0));
  config.colorRarityDict = ReadFullEnumMap<RarityType>(json["colorRarityDict"], ReadColorText);
  config.mimbletColorRarityDict = ReadFullEnumMap<VariantType>(json["mimbletColorRarityDict"], ReadColorText);
}

void ReadBoosters(const Json& json, GameConfig& config) {
  config.timeX2Gold = Positive<float>(json["timeX2Gold"]);
  config.goldRateDefault = NotNegative<float>(json["goldRateDefault"]);
  config.goldRateX2 = NotNegative<float>(json["goldRateX2"]);
  config.timeFreezeAI = Positive<float>(json["timeFreezeAI"]);
  config.speedNormal = Positive<float>(json["speedNormal"]);
  // Unlike speedNormal, this factor may be 0, which stands for bots that do not move at all while
  // frozen.
  config.speedFreeze = NotNegative<float>(json["speedFreeze"]);
  config.timeSpawnBooster = Positive<float>(json["timeSpawnBooster"]);
  config.boosterMax = NotNegative<int>(json["boosterMax"]);
  config.timeActiveChest = NotNegative<float>(json["timeActiveChest"]);
}

void ReadTraps(const Json& json, GameConfig& config) {
  config.timeSpawnTrap = Positive<float>(json["timeSpawnTrap"]);
  config.trapMax = NotNegative<int>(json["trapMax"]);
  config.timeSpawnTrapAtBotHouse = Positive<int>(json["timeSpawnTrapAtBotHouse"]);
  config.maxTrapAtBotHouse = NotNegative<int>(json["maxTrapAtBotHouse"]);
  config.quantityBullet = Positive<int>(json["quantityBullet"]);
  // This is a pause in seconds, so a larger value means slower fire: 0.5 gives two shots a second.
  config.gunAttackSpeed = Positive<float>(json["gunAttackSpeed"]);
  config.gunAttackRange = Positive<float>(json["gunAttackRange"]);
}

void ReadEquipment(const Json& json, GameConfig& config) {
  config.speedLow = Positive<float>(json["speedLow"]);
  config.speedFast = Positive<float>(json["speedFast"]);
  config.vehicleInfoDict = ReadFullEnumMap<VehicleType>(json["vehicleInfoDict"], ReadVehicleInfo);
  config.vehicleBotPostionDict = ReadFullEnumMap<VehicleType>(json["vehicleBotPostionDict"], ReadOffset);
  config.girlCharacters = json["girlCharacters"].AsList<CharacterType>();
}

}  // namespace

GameConfig LoadGameConfig() {
  const Json json = Assets::ReadJson("tuning/game_config.json");
  GameConfig config;
  config.isHideUI = json.Get<bool>("isHideUI");
  config.is_ios = json.Get<bool>("is_ios");
  ReadAdvertising(json["advertising"], config);
  ReadHouses(json["houses"], config);
  ReadMimblets(json["mimblets"], config);
  ReadBoosters(json["boosters"], config);
  ReadTraps(json["traps"], config);
  ReadEquipment(json["equipment"], config);
  return config;
}

// Works from the values already in this config. Whatever the file set, is_ios is false afterwards,
// so what a reader of it sees depends on whether this has run yet.
void GameConfig::GetRemoteConfig() {
  SetAdsInterCappingNormal();
  if (AdManager* ads = AdManager::Instance()) ads->adsConfig.interAfterRewardTime = inter_after_reward_time;
  is_ios = false;
  Log::Info("<color>ios:{}</color>", is_ios ? "True" : "False");
}

void GameConfig::SetAdsInterCappingNormal() const {
  // Without an ad manager this does nothing and is not retried, so call it once the manager
  // exists.
  if (AdManager* ads = AdManager::Instance()) ads->adsConfig.interAdsIntervalTime = inter_capping;
}

void GameConfig::AddMimbletPositionBase() {
  // The filling happens inside the log call's argument, so deleting this statement would delete
  // the work too. On a config fresh from LoadGameConfig the count is 0, as the gaps are already
  // filled.
  Log::Info("Đã thêm {} MimbletType còn thiếu vào mimbletPostionDict.",
            AddMissingKeys(mimbletPostionDict, Vec3(0)));
}

}  // namespace game
