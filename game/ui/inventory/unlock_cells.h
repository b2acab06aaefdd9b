#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/data/tables/table_rows.h"
#include "game/fwd.h"

namespace game {

/// The cell of a vehicle, pet or outfit. While that is locked, a tap asks for a video toward it.
class UnlockCell : public Component {
 public:
  Ref<Button> slotButton;
  Ref<Image> frameSlot;
  /// The videos watched and needed.
  Ref<Text> txtAds;
  Ref<SceneObject> iconLock;
  /// The mark of what is ridden, followed by or worn.
  Ref<SceneObject> imgFrameChoose;

  /// Brings the lock and the mark up to date.
  void Refresh();
  void CheckUnlock();
  void SetFrameChoose(bool isChoose);
  /// Moves this cell, and no other: to the front when chosen, behind the chosen when owned, else to the end.
  void SetSibling();

 protected:
  /// Where the player stands with the cell's kind.
  struct Standing {
    bool isUnlock;
    int watched;
    int price;
    UnlockType unlockType;
    std::string placement;
  };

  void ShowRarity(RarityType rarity);

 private:
  void OnCreate() override;
  void ClickButtonSlot();

  virtual Standing GetStanding() const = 0;
  virtual bool IsChosen() const = 0;
  /// How many cells of its board are chosen, at most.
  virtual int ChosenCount() const { return 1; }
  virtual void ClickOwned() = 0;
  virtual void OnVideoWatched() = 0;
};

class SlotVehicle : public UnlockCell {
 public:
  Ref<Image> imgVehicle;
  Ref<Text> txtBonusSpeed;
  Ref<Text> txtBonusGold;
  RawVehicle rawVehicle;

  void SetInfoSlot();

 private:
  Standing GetStanding() const override;
  bool IsChosen() const override;
  void ClickOwned() override;
  void OnVideoWatched() override;
};

class SlotPet : public UnlockCell {
 public:
  Ref<Image> imgPet;
  Ref<Text> txtBonusGold;
  RawPet rawPet;

  void SetInfoSlot();

 private:
  Standing GetStanding() const override;
  bool IsChosen() const override;
  int ChosenCount() const override;
  void ClickOwned() override;
  void OnVideoWatched() override;
};

class SlotOutfit : public UnlockCell {
 public:
  Ref<Image> imgSkin;
  Ref<Text> txtCup;
  RawOutfit rawOutfit;

  void SetInfoSlot();

 private:
  Standing GetStanding() const override;
  bool IsChosen() const override;
  void ClickOwned() override;
  void OnVideoWatched() override;
};

}  // namespace game
