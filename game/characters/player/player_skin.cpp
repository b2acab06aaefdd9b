/*
 * Dresses a player rig and fills its hands. An outfit is a set of pieces that `SetActiveObject`
 * shows, plus materials that `ChangeSpecificMaterial` lays on the meshes, both looked up by
 * character type. `SetCharacterType` instead picks which of the two rigs is in use, through the
 * controller's `SetInfo`. The held props are separate from the outfit and are switched as a group
 * by `ShowPropOf`.
 */
#include "game/characters/player/player_skin.h"

#include "engine/animation/animator.h"
#include "engine/models/model_renderer.h"
#include "game/characters/player/third_person_action.h"
#include "game/characters/player/third_person_controller.h"
#include "game/shortcuts.h"

namespace game {
namespace {

const auto& BodyMaterial(CharacterType type) {
  // `at` has no fallback, so the collection must hold the type.
  return Game().materialCollection.charBodyMaterialDict.at(type);
}
const auto& FaceMaterial(CharacterType type) {
  return Game().materialCollection.charFaceMaterialDict.at(type);
}

/// Replaces as many materials as are given, from the first on.
void ReplaceMaterials(ModelRenderer& renderer, const MaterialList& first) {
  MaterialList materials = renderer.Materials();
  // Grows the list but never shrinks it: 1 given to a renderer with 4 leaves the last 3 alone, and
  // 3 given to a renderer with 1 make it 3.
  materials.resize(std::max(materials.size(), first.size()));
  std::ranges::copy(first, materials.begin());
  renderer.SetMaterials(std::move(materials));
}

bool HasOwnHead(CharacterType type) {
  return type == CharacterType::KeyboardHero || type == CharacterType::RGBMusic ||
         type == CharacterType::ThunderPumkin;
}

}  // namespace

void PlayerSkin::OnValidate() { animator = Object().Find<Animator>(); }

void PlayerSkin::SetCharacterType(CharacterType type) {
  // An outfit that is missing from `girlCharacters` counts as male.
  Player().SetInfo(Contains(Config().girlCharacters, type) ? SexType::Woman : SexType::Man);
}

void PlayerSkin::SetActiveObject() {
  for (const auto& [type, pieces] : CharacterTypeSkinDict) {
    for (const Ref<SceneObject>& piece : pieces) piece->SetActive(type == characterType);
  }
}

Routine PlayerSkin::SetCharacterMaterial(CharacterType type) {
  co_await NextFrame();
  if (Game().materialCollection.charBodyMaterialDict.contains(characterType)) {
    ChangeSpecificMaterial(type);
  } else {
    Log::Warning("Material for {} not found in collection.", characterType);
  }
}

void PlayerSkin::ChangeSpecificMaterial(CharacterType type) {
  characterType = type;
  ReplaceMaterials(*bodySkinMesh, {BodyMaterial(type)});
  ReplaceMaterials(*headSkinMesh, {FaceMaterial(type)});
  headFace->SetActive(HasOwnHead(type));
  headSkinMesh->Object().SetActive(!HasOwnHead(type));
}

// The face goes into slot 0 of the one mesh and the body into slots 1 and 2. The outfit is read
// from `characterType`, so `SetType` has to be called before.
void GirlSkin::ChangeSpecificMaterial(CharacterType /*type*/) {
  const auto& body = BodyMaterial(characterType);
  ReplaceMaterials(*bodySkinMesh, {FaceMaterial(characterType), body, body});
}

void PlayerSkin::SetActiveSword(bool isActive) { baseballBat->SetActive(isActive); }
void PlayerSkin::SetActiveBearTrap(bool isActive) { bearTrap->SetActive(isActive); }
void PlayerSkin::SetActiveSpikeTrap(bool isActive) { spikeTrap->SetActive(isActive); }
void PlayerSkin::SetActiveGunTurret(bool isActive) { gunTurret->SetActive(isActive); }

void PlayerSkin::ShowPropOf(WeaponType weapon) {
  // At most one comparison holds, so a weapon without a prop here empties the hands.
  SetActiveSword(weapon == WeaponType::Sword);
  SetActiveBearTrap(weapon == WeaponType::BearTrap);
  SetActiveSpikeTrap(weapon == WeaponType::SpikeTrap);
  SetActiveGunTurret(weapon == WeaponType::GunTurret);
}

void PlayerSkin::ResetPlayerStatus() {
  ShowPropOf(WeaponType::None);
  PlayerAction().SetPlayerAnimationType(PlayerAnimType::Normal);
}

void PlayerSkin::SetPlayerSwordInfo() {
  ShowPropOf(WeaponType::Sword);
  PlayerAction().SetPlayerAnimationType(PlayerAnimType::Normal);
}

}  // namespace game
