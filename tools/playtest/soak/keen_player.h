#pragma once

#include <vector>

#include "tools/autoplay/pilot.h"
#include "tools/playtest/soak/dice.h"

namespace playtest {
using namespace game;

/// Plays as a keen person does, and so gets round to everything that the game offers.
class KeenPlayer {
 public:
  /// A player who does not guard the house never locks it, sets a trap or runs after a thief.
  KeenPlayer(autoplay::Pilot& pilot, Dice& dice, bool guardsHouse);

  /// Does the one thing that matters most now. It takes from a moment to a minute.
  void PlayOn();

 private:
  /// Something to see to now and then. It says whether there was anything to do.
  struct Chore {
    bool (KeenPlayer::*attempt)();
    double everySeconds;
    double dueAt = everySeconds;
  };

  bool DoNextChore();
  void AnswerPopup();
  /// There are spells in which it watches none, so that ad breaks come.
  bool FeelsLikeVideos() const;
  bool WatchAt(const ProgressReward& ring);

  // Mimblets and gold.
  bool Shop();
  bool MakeRoom();
  bool CollectGold();
  bool Upgrade();
  bool VisitShowcase();
  bool OpenSecondFloor();
  bool Steal();
  /// Takes the home button when that is the shorter way.
  void HeadHome();

  // Defence.
  bool Lock();
  bool ChaseThief();
  bool SetTrap();

  // The rest of the town, and the screens.
  bool OpenChest();
  bool FetchPickup();
  bool VisitStand();
  bool UseBooster();
  bool TendInventory();
  bool ChangeOutfit();
  bool Browse();

  autoplay::Pilot& _pilot;
  autoplay::GameRun& _run;
  Dice& _dice;
  bool _guardsHouse;
  std::vector<Chore> _chores;
};

}  // namespace playtest
