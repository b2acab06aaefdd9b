#pragma once

#include <map>
#include <vector>

#include "engine/async/routine.h"
#include "game/data/enums.h"
#include "game/fwd.h"

namespace game {

/// One of the player's two rigs, with the pieces of all its outfits and the things that it can hold.
class PlayerSkin : public Component {
 public:
  Ref<Animator> animator;
  Ref<ModelRenderer> bodySkinMesh;
  Ref<ModelRenderer> headSkinMesh;
  /// Takes the head's place in the outfits that have a head of their own.
  Ref<SceneObject> headFace;
  Ref<SceneObject> baseballBat;
  Ref<SceneObject> bearTrap;
  Ref<SceneObject> spikeTrap;
  Ref<SceneObject> gunTurret;
  std::map<CharacterType, std::vector<Ref<SceneObject>>> CharacterTypeSkinDict;
  CharacterType characterType = CharacterType::Default;

  /// Switches the player to the rig that wears this outfit, which may be the other one.
  void SetCharacterType(CharacterType type);
  void SetType(CharacterType type) { characterType = type; }
  /// Shows the pieces of `characterType` and no others.
  void SetActiveObject();
  Routine SetCharacterMaterial(CharacterType type);
  virtual void ChangeSpecificMaterial(CharacterType type);

  void SetActiveSword(bool isActive);
  void SetActiveBearTrap(bool isActive);
  void SetActiveSpikeTrap(bool isActive);
  void SetActiveGunTurret(bool isActive);
  /// Puts that weapon in its hands, and nothing else.
  void ShowPropOf(WeaponType weapon);
  /// Both also return the player to the normal pose: with empty hands, and with the bat.
  void ResetPlayerStatus();
  void SetPlayerSwordInfo();

 private:
  void OnValidate() override;
};

/// The female rig, whose face is a part of its body.
class GirlSkin : public PlayerSkin {
 public:
  void ChangeSpecificMaterial(CharacterType type) override;
};

}  // namespace game
