#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kEnemyTag = "Enemy";

namespace Layer {

inline constexpr int Default = 0;
inline constexpr int Player = 6;
inline constexpr int Enemy = 7;
inline constexpr int Vehicle = 8;
/// The door walls of the player's house, which let the player and the ridden vehicle through.
inline constexpr int WallPlayer = 9;
/// Posts, trunks and fences: they stop whoever walks into them, but the camera looks past them.
inline constexpr int Slim = 10;

}  // namespace Layer
}  // namespace game
