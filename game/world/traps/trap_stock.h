#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "game/data/enums.h"
#include "game/fwd.h"

namespace game {

inline constexpr std::array kTrapKinds{WeaponType::BearTrap, WeaponType::SpikeTrap, WeaponType::GunTurret};

bool IsTrap(WeaponType type);

/// The player's traps of each kind, as the profile stores them. A weapon that is no trap has none.
namespace TrapStock {

int Held(WeaponType type);
void ChangeHeld(WeaponType type, int change);

const std::vector<Vec3>& Placed(WeaponType type);
/// Both bring the HUD's counter up to date.
void AddPlaced(WeaponType type, Vec3 position);
void RemovePlaced(WeaponType type, Vec3 position);

}  // namespace TrapStock

}  // namespace game
