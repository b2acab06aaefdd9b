/*
 * Assembles the GameData from the tables and the tuning files, each part through its own loader. A
 * failed check throws out of LoadGameData, so its caller does not get half-filled data.
 */
#include "game/data/game_data.h"

#include "engine/assets/assets.h"
#include "game/data/tables/field_readers.h"

namespace game {
namespace {

SettingData LoadSettings() {
  const Json json = Assets::ReadJson("tuning/settings.json");
  SettingData settings;
  settings.IsSoundOn = json.Get<bool>("IsSoundOn");
  settings.IsMusicOn = json.Get<bool>("IsMusicOn");
  settings.IsVibraOn = json.Get<bool>("IsVibraOn");
  return settings;
}

VibraUnit ReadVibraUnit(const Json& json) {
  // Intensity and sharpness are fractions from 0 to 1, and a duration of zero is refused.
  return {.intensity = Within(json["intensity"], 0.0f, 1.0f),
          .sharpness = Within(json["sharpness"], 0.0f, 1.0f),
          .duration = Positive<float>(json["duration"]),
          .HapticTypes = json.Get<HapticPreset>("HapticTypes")};
}

IAPProductInfo ReadProduct(const Json& json) {
  // The initialisers must keep the order in which IAPProductInfo declares its fields, or C++
  // rejects them.
  return {.Name = Words(json["Name"]),
          .ID = Words(json["ID"]),
          .Price = Words(json["Price"]),
          .GoldBonus = NotNegative<int>(json["GoldBonus"]),
          .ProductType = json.Get<ProductType>("ProductType")};
}

}  // namespace

GameData LoadGameData() {
  GameData data;
  // The cast makes this assign the base part alone, leaving the members that GameData adds to the
  // lines below.
  static_cast<GameTables&>(data) = LoadGameTables();
  data.gameConfig = LoadGameConfig();
  data.settingData = LoadSettings();
  data.vibrationData.VibraUnits =
      ReadEnumMap<VibraType>(Assets::ReadJson("tuning/vibration.json"), ReadVibraUnit);
  data.iapConfigData.NoAdsProductInfo =
      ReadProduct(Assets::ReadJson("tuning/products.json")["NoAdsProductInfo"]);
  data.FlagDataCollection = LoadFlags();
  return data;
}

}  // namespace game
