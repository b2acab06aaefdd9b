#pragma once

#include "content/prelude.h"
#include "engine/behavior/task.h"

namespace content {

/// How bold and how busy the bots are. Ranges are in units, the rest in seconds.
struct BotTuning {
  float viewRange = 0;
  float attackRange = 0;
  /// After this long a chase is given up.
  float chaseSeconds = 0;
  float secondsBetweenChases = 0;
  /// For this long after they start, the bots neither rob nor strike the player.
  float graceSeconds = 0;
  /// How long all bots leave a player alone who has just been struck: one who carries loot, and one who does
  /// not.
  float playerRecoverySeconds = 0;
  float playerPeaceSeconds = 0;
  float secondsBetweenRaids = 0;
  /// How long all bots keep out of the player's house after one of them has raided it.
  float playerHouseRestSeconds = 0;
  /// From one lock to the next attempt. It is longer than a lock, so every house stands open at times.
  float secondsBetweenLocks = 0;
  /// After this long a walk to the road, to a victim or to the lock pad is given up.
  float errandSeconds = 0;
};

/// Throws `DataError`.
BotTuning LoadBotTuning();

/// What a bot does all day: it sees to its errands and strolls about, until a trap, a hit or the sight of the
/// player interrupts it.
TaskPtr MakeBotTree(SceneObject& bot, const BotTuning& tuning);

}  // namespace content
