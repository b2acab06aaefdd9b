#pragma once

#include <string>

#include "game/data/mimblet_type.h"

// One record per row of the tables in assets/tables. A column that is named after its enumeration needs that
// type spelt with its namespace.
namespace game {

struct RawMimblet {
  int ID = 0;
  game::MimbletType MimbletType{};
  game::RarityType RarityType{};
  game::UnlockType UnlockType{};
  int Rate = 0;  ///< Weight on the road, before luck.
  int BuyCost = 0;
  int Money = 0;  ///< Gold per second in a slot.
  int SellPrice = 0;
  int Cup = 0;  ///< Cups for owning this kind for the first time.
  game::VariantType VariantType{};
  std::string Name;
  int Reward = 0;  ///< Videos that make it free in the upgrade showcase.
};

struct RawBotMimblet {
  int ID = 0;
  game::MimbletType MimbletType{};
  game::RarityType RarityType{};
  int Rate = 0;  ///< Weight among what a bot's house starts with.
  game::VariantType VariantType{};
  std::string Name;
};

/// A luck tier. Each rate is the percentage that it adds to the road weights of one rarity.
struct RawMimbletRateByLuck {
  int Luck = 0;  ///< The least luck that reaches this tier.
  float CommonRate = 0;
  float RareRate = 0;
  float EpicRate = 0;
  float LegendRate = 0;
  float MythicRate = 0;
};

/// What pets and vehicles have in common.
struct RawCompanion {
  game::RarityType RarityType{};
  game::UnlockType UnlockType{};
  int Price = 0;          ///< Videos.
  float ProfitBonus = 0;  ///< Percent added to the gold rate while it is owned.
  int SpeedBonus = 0;     ///< Percent, as the inventory shows it.
};

struct RawPet : RawCompanion {
  game::PetType PetType{};
};

struct RawVehicle : RawCompanion {
  game::VehicleType VehicleType{};
};

struct RawWeapon {
  game::WeaponType WeaponType{};
  game::RarityType RarityType{};
  game::UnlockType UnlockType{};
  int Price = 0;
  float Stun = 0;
  int KnockBack = 0;
};

struct RawOutfit {
  game::CharacterType CharacterType{};
  game::UnlockType UnlockType{};
  int Price = 0;  ///< Videos.
  int Cup = 0;    ///< Cups for unlocking it.
  game::RarityType RarityType{};
};

struct RawTreasure {
  game::ChestType ChestType{};
  game::RarityType RarityType{};
  game::UnlockType UnlockType{};
  int DropRate = 0;
  int Gold = 0;
};

/// One requirement for leaving a house level. The level's last row gives its price and its benefits.
struct RawUpgrade {
  int BaseLevel = 0;
  int RequireCash = 0;
  game::MimbletType MimbletType{};
  int RequireMimbletQty = 0;
  float Benefit = 0;  ///< Percent added to the gold rate.
  int LockTime = 0;   ///< Seconds added to every lock.
  int Luck = 0;
  int OfflineEarn = 0;  ///< Minutes.
};

struct RawNameAiCollection {
  std::string Name;
};

/// One rung of a gold ladder. Its type only picks the icon.
struct RawReward {
  int id = 0;
  game::RewardType RewardType{};
  int Award = 0;
};
using RawRewardInter = RawReward;
using RawRewardRemove = RawReward;

struct RawAIOutfit {
  game::CharacterType CharacterType{};
  int Rate = 0;
};

struct RawAIPet {
  game::PetType PetType{};
  int Rate = 0;
};

struct RawAIVehicle {
  game::VehicleType VehicleType{};
  int Rate = 0;
};

/// A kind's weight in the draw that ends a legendary or mythic countdown.
struct MimbletLegendInfo {
  game::MimbletType MimbletType{};
  game::RarityType RarityType{};
  int Rate = 0;
};

}  // namespace game
