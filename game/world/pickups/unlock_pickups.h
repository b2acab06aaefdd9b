#pragma once

#include <vector>

#include "game/data/tables/table_rows.h"
#include "game/world/pickups/ring_pickup.h"

namespace game {

/// An outfit, vehicle or pet on display on the map. Each video counts toward its price.
class UnlockPickup : public RingPickup {
 public:
  /// Hides it when the player owns the thing, and else shows how many videos have been watched.
  void Init();

 private:
  void OnRewardComplete() override;
  void SetInfoReward();

  virtual void FindRow() = 0;
  virtual bool IsOwned() const = 0;
  virtual int Watched() const = 0;
  virtual int Price() const = 0;
  /// Counts one video, which may grant the thing.
  virtual void CountVideo() = 0;
  virtual void SetOff() = 0;
};

class SkinOnMap : public UnlockPickup {
 public:
  CharacterType characterType = CharacterType::Default;

  void SetOffSkin();

 private:
  std::string AdPlacement() const override;
  void FindRow() override;
  bool IsOwned() const override;
  int Watched() const override;
  int Price() const override { return rawOutfit.Price; }
  void CountVideo() override;
  void SetOff() override { SetOffSkin(); }

  RawOutfit rawOutfit;
};

class VehicleOnMap : public UnlockPickup {
 public:
  VehicleType vehicleType = VehicleType::None;

  void SetOffVehicleOnMap();

 private:
  std::string AdPlacement() const override;
  void FindRow() override;
  bool IsOwned() const override;
  int Watched() const override;
  int Price() const override { return rawVehicle.Price; }
  void CountVideo() override;
  void SetOff() override { SetOffVehicleOnMap(); }

  RawVehicle rawVehicle;
};

class PetRewardOnMap : public UnlockPickup {
 public:
  PetType petType = PetType::None;

  void SetOffPetRewardOnMap();

 private:
  std::string AdPlacement() const override;
  void FindRow() override;
  bool IsOwned() const override;
  int Watched() const override;
  int Price() const override { return rawPet.Price; }
  void CountVideo() override;
  void SetOff() override { SetOffPetRewardOnMap(); }

  RawPet rawPet;
};

// Each manager brings its pickups up to date: at the start, and after a video in the shop or the inventory.

class SkinManager : public Component {
 public:
  std::vector<Ref<SkinOnMap>> skinOnMaps;

  void Init() {
    for (const auto& pickup : skinOnMaps) pickup->Init();
  }
};

class VehicleManager : public Component {
 public:
  std::vector<Ref<VehicleOnMap>> vehicleOnMaps;

  void Init() {
    for (const auto& pickup : vehicleOnMaps) pickup->Init();
  }
};

class PetManager : public Component {
 public:
  std::vector<Ref<PetRewardOnMap>> petOnMaps;

  void Init() {
    for (const auto& pickup : petOnMaps) pickup->Init();
  }
};

}  // namespace game
