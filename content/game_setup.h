#pragma once

#include <functional>

namespace game {
struct GameData;
}

namespace content {

/// Loads and checks the game's data, registers its two scenes with the running engine, and opens the first.
/// The online providers must be there already. `alter` may change the data before anything has read it.
/// Throws `DataError` for a broken asset.
void StartGame(const std::function<void(game::GameData&)>& alter = {});

}  // namespace content
