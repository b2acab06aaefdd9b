#pragma once

#include <memory>
#include <string>

#include "engine/online/store.h"
#include "game/data/flag_data_collection.h"
#include "game/data/game_config.h"
#include "game/data/material_collection.h"
#include "game/data/setting_data.h"
#include "game/data/sprite_collection.h"
#include "game/data/tables/game_tables.h"
#include "game/data/vibration_data.h"

namespace game {

class ObjectPool;

struct IAPProductInfo {
  std::string Name;
  std::string ID;
  std::string Price;  ///< Shown until the store has told its own.
  int GoldBonus = 0;
  engine::ProductType ProductType = engine::ProductType::NonConsumable;
};

struct IAPConfigData {
  IAPProductInfo NoAdsProductInfo;
};

/// Everything that ships with the game and that its code looks up.
struct GameData : GameTables {
  GameConfig gameConfig;
  SettingData settingData;
  VibrationData vibrationData;
  IAPConfigData iapConfigData;
  game::FlagDataCollection FlagDataCollection;

  // These hold pictures and templates, which are made where the scenes are built.
  SpriteCollection spriteCollection;
  MaterialCollection materialCollection;
  std::shared_ptr<ObjectPool> objectPool;
};

/// Reads and checks assets/tuning and assets/tables. Throws `DataError`, which names the file and the key.
GameData LoadGameData();

}  // namespace game
