#pragma once

#include <cstdint>

#include "engine/core/enum.h"
#include "game/data/prelude.h"

// Saved games hold these values as numbers and the tables hold them as names: add new ones at the end.
namespace game {

NAMED_ENUM(RarityType, std::uint8_t, Common, Rare, Epic, Legend, Mythic, MimbletGod, Secret);
NAMED_ENUM(VariantType, std::uint8_t, Normal, Golden, Diamond, Rainbow, MimbletGod, Secect);
NAMED_ENUM(UnlockType, std::uint8_t, None, Free, Gold, Video, Iap);

NAMED_ENUM(PetType, std::uint8_t, None, FlamingCorgy, NightwindDeer, UnicornPirazel, CelestialDragon,
           EmpyreanDragon, DeerBig, Bunny, Fox, PoliceDog, WhiteDragon, FourHead, FairyButterfly, FireAnt,
           Mossbeak, Plumkin);
NAMED_ENUM(VehicleType, std::uint8_t, None, FlyingCarpet, CandyCar, MagicBroom, BlackDragon);
NAMED_ENUM(WeaponType, std::uint8_t, None, Sword, BaseballBat, BearTrap, GunTurret, SpikeTrap);
/// An outfit.
NAMED_ENUM(CharacterType, std::uint8_t, Default, Adventurer, DevilClown, DivineSentinel, HyperNova,
           KeyboardHero, RGBMusic, ThunderPumkin, GirlDefault, BlackAngel, Butterfly, CatGodess, CutePink,
           CuteUnicorn, Kitty, AnimeFighter);
NAMED_ENUM(SexType, std::uint8_t, Man, Woman);

NAMED_ENUM(BoosterType, std::uint8_t, None, Shield, MagicKey);
NAMED_ENUM(RewardType, std::uint8_t, None, Gold, LotsOfGold, Gem);
NAMED_ENUM(ChestType, std::uint8_t, None, Wooden, Silver, Golden);

NAMED_ENUM(SlotState, std::uint8_t, Empty, Full, Steal);
NAMED_ENUM(FloorType, std::uint8_t, Floor1, Floor2);
NAMED_ENUM(TargetMoveType, std::uint8_t, Out, Slot);
/// Which idle and move clips a character blends in.
NAMED_ENUM(PlayerAnimType, std::uint8_t, Normal, MimbletHold, UseTrap, DriveCar, DriveDragon);
NAMED_ENUM(EffectType, std::uint8_t, None, vfx_Smoke);

/// The face of a button.
NAMED_ENUM(ButtonSettingType, std::uint8_t, None, Gray, Gray_two, Green, Green_two, Yellow, Red, SettingOn,
           SettingOff);

NAMED_ENUM(SoundType, std::int32_t, buttonClick, attack, move, jump, getHit, moneyCollect, bearTrap,
           spikeTrap, gunTurret, boosterFreeze, boosterX2Gold);
NAMED_ENUM(VibraType, std::int32_t, all, win);

/// Set aside for designers; no table or screen is keyed by these.
namespace reserved {

enum class SlotInventoryType : std::uint8_t { None, SlotWeapon, SlotVehicle, SlotPet };
enum class GameState : std::uint8_t { PreGame, InGame };
enum class BotType : std::uint8_t { None };
enum class FaceType : std::uint8_t { None };
enum class FishType : std::uint8_t { None };
enum class IslandType : std::uint8_t { None };
enum class PantType : std::uint8_t { None };
enum class Rarity : std::uint8_t { None };
enum class ShipType : std::uint8_t { None };
enum class ShirtType : std::uint8_t { None };
enum class ShopSkinType : std::uint8_t { None };
enum class SkinType : std::uint8_t { None };
enum class SoundType : std::uint8_t { None };

}  // namespace reserved
}  // namespace game
