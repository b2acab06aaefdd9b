#pragma once

#include <string>
#include <vector>

#include "tools/autoplay/prelude.h"

namespace autoplay {

/// The slots of both floors, the ground floor first.
std::vector<Slot*> SlotsOf(const House& house);

/// What must hold in the town after every frame. Make it once the game scene has settled: it notes which
/// stored mimblets found no place in the house.
class Invariants {
 public:
  Invariants();

  /// One line for each rule that is broken now.
  std::vector<std::string> Breaches() const;

 private:
  int _unplaced = 0;
};

}  // namespace autoplay
