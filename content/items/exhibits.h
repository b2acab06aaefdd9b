#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/prelude.h"
#include "engine/core/math.h"
#include "game/data/enums.h"

namespace content {

/// How a thing that videos unlock is shown.
template <class Kind>
struct Exhibit {
  Kind kind{};
  std::string name;
  /// Empty for an outfit, which is worn by a figure.
  std::string model;
  /// The yaw and pitch of its icon, where the usual ones do not suit it.
  std::optional<Vec2> iconView;
};

/// Each list fills the town's stands from its top, as far as there are stands.
struct Exhibits {
  std::vector<Exhibit<CharacterType>> outfits;
  std::vector<Exhibit<PetType>> pets;
  std::vector<Exhibit<VehicleType>> vehicles;
};

/// Reads assets/tables/exhibits.json. Throws `DataError`.
Exhibits LoadExhibits();

}  // namespace content
