#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/enums.h"
#include "tools/autoplay/prelude.h"

namespace playtest {
using namespace game;

/// How often something has happened, and when first.
struct Count {
  int times = 0;
  std::optional<double> firstSeconds;

  void Add(double now) {
    ++times;
    if (!firstSeconds) firstSeconds = now;
  }
};

/// Counts what happens in the town by looking at it after every frame, whoever made it happen.
class Tally {
 public:
  Count bought, sold, stolen, upgrades, adBreaks, chests;
  /// Mimblets that a bot took out of a slot of the player's house, and those that it got home with.
  Count raided, robbed;
  Count botPurchases, botThefts, botLocks;
  /// Blows that have knocked the player back, and those that have knocked a bot back.
  Count botHits, turretHits, botsStruck;
  /// The longest that a bot has stayed within a unit of one spot, ad breaks apart, and what it was at.
  double longestStallSeconds = 0;
  std::string longestStallReport;

  Tally();
  void Observe(double now);
  /// The share of the time for which the most often locked bot house stood open.
  double LeastOpenShare() const;

 private:
  struct SlotNote {
    Ref<Slot> slot;
    SlotState state;
  };
  struct BotNote {
    Ref<BotController> bot;
    Ref<Slot> loot;
    Vec3 spot{0};
    double stallSeconds = 0;
    double openSeconds = 0;
    bool isLocked = false;
    bool isHit = false;
  };

  void ObserveSlot(SlotNote& note, double now);
  void ObservePlayer(double now);
  void ObserveBot(BotNote& note, double now);
  void ObserveStall(BotNote& note, float seconds);

  std::vector<SlotNote> _slots;
  std::vector<BotNote> _bots;
  double _gameTime;
  double _botSeconds = 0;
  int _houseLevel;
  bool _wasCarrying = false;
  bool _isPlayerHit = false;
  bool _isInAdBreak = false;
  bool _isAtChest = false;
};

}  // namespace playtest
