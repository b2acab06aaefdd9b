#include "content/cast/rigs.h"

#include "content/cast/outfit_look.h"
#include "engine/animation/animator.h"
#include "engine/core/systems.h"
#include "engine/models/icons.h"
#include "engine/models/model_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/data/material_collection.h"
#include "game/data/sprite_collection.h"

namespace content {
namespace {

constexpr Bounds kFigureBounds{{-0.9f, 0, -0.8f}, {0.9f, 2.4f, 0.9f}};
constexpr float kShadowRadius = 0.65f;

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
  renderer.figureBounds = kFigureBounds;
  return renderer;
}

ModelRenderer& AddBody(SceneObject& rig, const DressedModel& body) {
  ModelRenderer& renderer = AddPiece(rig, "Body", body);
  renderer.shadowRadius = kShadowRadius;
  return renderer;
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
  return Use<Icons>().Make(fmt::format("{}/{}", use, outfit),
                           {{look.body, look.head, look.clothes}, framing, "pose", 0, pixels});
}

}  // namespace

Animator& AddIosCharacter(SceneObject& player) {
  SceneObject& rig = AddSkeleton(player, "PlayerIos");
  AddBody(rig, {"characters/wind_up_robot", {}});
  rig.SetActive(false);
  return rig.Get<Animator>();
}

void AddOutfitStatue(SceneObject& parent, CharacterType outfit) { AddFigure(parent, "Statue", outfit); }

void AddOutfitLooks(MaterialCollection& materials, SpriteCollection& sprites) {
  for (const CharacterType outfit : enumValues<CharacterType>) {
    const OutfitLook look(outfit);
    materials.charBodyMaterialDict[outfit] = look.bodyMaterial;
    materials.charFaceMaterialDict[outfit] = look.faceMaterial;
    sprites.outfits[outfit] = PictureOf("outfit", outfit, {.yaw = -20, .pitch = 8, .margin = 0.03f}, 192);
  }
}

Sprite AvatarOf(SexType sex) {
  return PictureOf("avatar", FirstOutfitOf(sex), {.yaw = -12, .pitch = 2, .topShare = 0.52f}, 128);
}

Sprite PortraitOf(SexType sex) {
  return PictureOf("portrait", FirstOutfitOf(sex), {.yaw = -16, .pitch = 6, .margin = 0.03f}, 512);
}

}  // namespace content
