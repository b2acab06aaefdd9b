/*
 * Declares engine, service and game classes by name alone, which is enough for a header to hold a
 * `Ref`, pointer or reference to them. Code that calls a member, creates an object or derives from
 * a class needs its full header as well. The leaderboard row shows the split: its header holds
 * `Ref<Image>` on the strength of this list, and its source file includes `engine/ui/image.h`
 * before it uses the image.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/data/prelude.h"

// The game's features call each other freely. Their headers name one another through this list, so that no
// include runs in a loop.

namespace engine {
// A name must be declared in the namespace that defines it. In another namespace the same line
// would declare a second, unrelated class that stays incomplete, and the error would show up only
// where the class is used.
class Animator;
class BehaviorTree;
class BoxCollider;
class Button;
class Camera;
class CanvasGroup;
class CharacterMover;
class Collider;
class Drawable;
class Image;
class Joystick;
class LineRenderer;
class Material;
class ModelRenderer;
class NavAgent;
class Outline;
class ParticleSystem;
class RectTransform;
class SceneObject;
class ScrollView;
class SpriteRenderer;
class Text;
class Texture;
class TimelinePlayer;
class TrailRenderer;
class UiParticles;
class VerticalLayoutGroup;
class WorldText;
}  // namespace engine

namespace services {
class AdManager;
class AppReviewManager;
}  // namespace services

namespace game {

// World
class BearTrap;
class BoosterManager;
class BoosterReward;
class CollectZone;
class Effect;
class FloorManager;
class GameController;
class GunTurret;
class House;
class HouseDoor;
class HouseManager;
class LockBase;
class LockBaseButton;
class MapManager;
class MimbletModel;
class MimbletMonster;
class MimbletSpawnManager;
class MiniEventManager;
class ObjectPool;
class PosSpawnManager;
class ProgressReward;
class RaycastBotInHouse;
class ScrollingArrow;
class ShakeCamera;
class SkinManager;
class Slot;
class SlotButton;
class SpawnMimbletForUpgrade;
class SpawnMimbletRatting;
class SpikeTrap;
class TrapManager;
class TrapReward;
class UnlockFloorReward;

// Characters
class BotAction;
class BotController;
class BotPointManager;
class CameraCollider;
class CameraController;
class FollowPlayer;
class ITarget;
class JoystickMover;
class PetController;
class PetManager;
class PlayerSkin;
class PlayerTakeDamage;
class pThirdPersonAction;
class pThirdPersonController;
class TouchField;
class VehicleController;
class VehicleManager;

// Screens
class AdsBonusRewardPanel;
class ButtonWeapon;
class CollectionPanel;
class InfoPanel;
class InGamePanel;
class InventoryPanel;
class LeaderBoardManager;
class LeaderBoardPanel;
class NetworkErrorPanel;
class NoAdsPanel;
class NoEmptySlotPanel;
class NotEnoughMoneyPanel;
class OutfitPanel;
class Rating;
class RenderModelManager;
class SelectSkinPanel;
class SettingPanel;
class SlotCollection;
class SlotOutfit;
class SlotPet;
class SlotVehicle;
class SlotWeapon;
class TreasureChestPanel;
class UIMainManager;
class UpgradePanel;
class WarningPanel;

}  // namespace game
