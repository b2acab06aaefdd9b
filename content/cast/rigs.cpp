/*
 * Builds the figures of players, bots and statues, and takes the pictures of them. Each figure is
 * a skeleton with an Animator, and its body, head, clothes and props are child models hung on it.
 * A player's rig holds all outfits of its sex and all props at once and leaves the choice to
 * PlayerSkin, while the other figures wear one fixed look. The fighting rigs also get a hitbox,
 * which is handed to their animation component. Colours come from OutfitLook, which pairs an
 * outfit's clothes with matching body and face materials.
 */
#include "content/cast/rigs.h"

#include "content/cast/outfit_look.h"
#include "engine/animation/animator.h"
#include "engine/core/systems.h"
#include "engine/models/icons.h"
#include "engine/models/model_renderer.h"
#include "engine/physics/collider.h"
#include "game/characters/player/player_skin.h"
#include "game/characters/player_take_damage.h"
#include "game/characters/rig_events.h"
#include "game/data/material_collection.h"
#include "game/data/sprite_collection.h"
#include "game/shortcuts.h"

namespace content {
namespace {

constexpr char kIosModel[] = "characters/wind_up_robot";
constexpr Framing kAvatarFraming{.yaw = -12, .pitch = 2, .topShare = 0.52f};
constexpr Bounds kFigureBounds{{-0.9f, 0, -0.8f}, {0.9f, 2.4f, 0.9f}};
constexpr float kShadowRadius = 0.65f;
/// A wall at its back may press the camera against a character, who then makes way for the view.
constexpr float kCameraClearance = 0.8f;
/// The hitbox's object stays in the chest, since a blow throws its victim away from there. The box reaches
/// low enough for a rider to hit those on foot.
constexpr Vec3 kChest{0, 1, 0};
constexpr Vec3 kHitboxSize{2.6f, 2.8f, 2.2f};
constexpr Vec3 kHitboxCenter{0, -0.2f, 1.2f};

// The outfit that a player's rig starts with, and the one worn in the avatar and the portrait.
CharacterType FirstOutfitOf(SexType sex) {
  return sex == SexType::Woman ? CharacterType::GirlDefault : CharacterType::Default;
}

SceneObject& AddSkeleton(SceneObject& parent, std::string name) {
  SceneObject& rig = parent.AddChild(std::move(name));
  rig.Add<Animator>("characters/skeleton");
  return rig;
}

ModelRenderer& AddPiece(SceneObject& rig, std::string name, const DressedModel& piece) {
  auto& renderer = rig.AddChild(std::move(name)).Add<ModelRenderer>(piece.model);
  renderer.SetMaterials(piece.materials);
  // Each piece gets the bounds of the whole figure instead of its own, so a small prop and the
  // body are treated as one character.
  renderer.figureBounds = kFigureBounds;
  renderer.clearance = kCameraClearance;
  return renderer;
}

// Only the body gets a shadow radius. Setting it in AddPiece would give the head, the clothes and
// each prop a shadow too.
ModelRenderer& AddBody(SceneObject& rig, const DressedModel& body) {
  ModelRenderer& renderer = AddPiece(rig, "Body", body);
  renderer.shadowRadius = kShadowRadius;
  return renderer;
}

/// Props are models on the rig's own joints, so that carrying one costs nothing between pictures.
SceneObject& AddProp(SceneObject& rig, const std::string& name) {
  return AddPiece(rig, name, {"characters/props/" + name, {}}).Object();
}

// It hangs on the rig, so it turns with the figure and goes inactive with it.
PlayerTakeDamage& AddHitbox(SceneObject& rig) {
  SceneObject& hitbox = rig.AddChild("Hitbox", kChest);
  hitbox.Add<BoxCollider>(kHitboxSize, kHitboxCenter, ColliderRole::Hitbox);
  return hitbox.Add<PlayerTakeDamage>();
}

void AddWardrobe(PlayerSkin& skin, SexType sex) {
  for (const CharacterType outfit : enumValues<CharacterType>) {
    // Skips the outfits of the other sex. For the woman's rig, a listed outfit compares true with
    // true and stays; for the man's, it compares true with false and is passed over.
    if (Contains(Config().girlCharacters, outfit) != (sex == SexType::Woman)) continue;
    // Only the clothes are used here. The body and face materials that go with them reach the game
    // through AddOutfitLooks.
    ModelRenderer& clothes = AddPiece(skin.Object(), std::string(NameOf(outfit)), OutfitLook(outfit).clothes);
    skin.CharacterTypeSkinDict[outfit] = {clothes.Object()};
  }
  // Comes last, when the dictionary is full. It also relies on AddPlayerRig having set
  // characterType beforehand.
  skin.SetActiveObject();
}

void AddProps(PlayerSkin& skin) {
  skin.baseballBat = AddProp(skin.Object(), "bat");
  skin.bearTrap = AddProp(skin.Object(), "bear_trap");
  skin.spikeTrap = AddProp(skin.Object(), "spike_trap");
  skin.gunTurret = AddProp(skin.Object(), "gun_turret");
  // Needs all four props in place, so it follows the assignments. The figure starts with empty
  // hands.
  skin.ShowPropOf(WeaponType::None);
}

/// A figure that never changes its clothes.
SceneObject& AddFigure(SceneObject& parent, std::string name, CharacterType outfit) {
  const OutfitLook look(outfit);
  SceneObject& rig = AddSkeleton(parent, std::move(name));
  AddBody(rig, look.body);
  AddPiece(rig, "Head", look.head);
  AddPiece(rig, "Clothes", look.clothes);
  return rig;
}

Sprite PictureOf(std::string_view use, CharacterType outfit, Framing framing, int pixels) {
  const OutfitLook look(outfit);
  // The name joins the use and the outfit, so the avatar and the portrait of one outfit remain
  // separate pictures.
  return Use<Icons>().Make(fmt::format("{}/{}", use, outfit),
                           {{look.body, look.head, look.clothes}, framing, "pose", 0, pixels});
}

}  // namespace

PlayerSkin& AddPlayerRig(SceneObject& player, SexType sex) {
  const bool isGirl = sex == SexType::Woman;
  SceneObject& rig = AddSkeleton(player, isGirl ? "Girl" : "Boy");
  // GirlSkin is a kind of PlayerSkin, so everything below treats both rigs alike.
  PlayerSkin& skin = isGirl ? rig.Add<GirlSkin>() : rig.Add<PlayerSkin>();
  skin.characterType = FirstOutfitOf(sex);

  const OutfitLook look(skin.characterType);
  skin.bodySkinMesh = AddBody(rig, look.body);
  skin.headSkinMesh = AddPiece(rig, "Head", look.head);
  skin.headFace = AddPiece(rig, "Face", {"characters/lit_face", {}}).Object();
  // The lit face is a model of its own beside the head, and stays hidden until it is wanted.
  skin.headFace->SetActive(false);
  AddWardrobe(skin, sex);
  AddProps(skin);
  rig.Add<PlayerAnimation>().playerTakeDamage = AddHitbox(rig);
  return skin;
}

void AddBotRig(SceneObject& bot, CharacterType outfit) {
  SceneObject& rig = AddFigure(bot, "Rig", outfit);
  // Unlike the player's props, the bat is not handed to any component and is left showing.
  AddProp(rig, "bat");
  rig.Add<BotAnimation>()._playerTakeDamage = AddHitbox(rig);
}

Animator& AddIosCharacter(SceneObject& player) {
  SceneObject& rig = AddSkeleton(player, "PlayerIos");
  // The robot is a single model without head or clothes, and the empty list names no materials to
  // replace its own.
  AddBody(rig, {kIosModel, {}});
  rig.SetActive(false);
  return rig.Get<Animator>();
}

void AddOutfitStatue(SceneObject& parent, CharacterType outfit) { AddFigure(parent, "Statue", outfit); }

// Makes a fresh look for each outfit and keeps its two materials under the outfit's key, so body
// and head can be recoloured when the clothes change.
void AddOutfitLooks(MaterialCollection& materials, SpriteCollection& sprites) {
  for (const CharacterType outfit : enumValues<CharacterType>) {
    const OutfitLook look(outfit);
    materials.charBodyMaterialDict[outfit] = look.bodyMaterial;
    materials.charFaceMaterialDict[outfit] = look.faceMaterial;
    sprites.outfits[outfit] = PictureOf("outfit", outfit, {.yaw = -20, .pitch = 8, .margin = 0.03f}, 192);
  }
}

Sprite AvatarOf(SexType sex) { return PictureOf("avatar", FirstOutfitOf(sex), kAvatarFraming, 128); }

Sprite IosAvatar() {
  return Use<Icons>().Make("avatar/ios", {.models = {{kIosModel, {}}}, .framing = kAvatarFraming});
}

Sprite PortraitOf(SexType sex) {
  return PictureOf("portrait", FirstOutfitOf(sex), {.yaw = -16, .pitch = 6, .margin = 0.03f}, 512);
}

}  // namespace content
