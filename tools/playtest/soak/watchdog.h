#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "tools/autoplay/prelude.h"

namespace playtest {
using namespace game;

/// Notices states that are fine for a while, and wrong when they never end.
class Watchdog {
 public:
  /// Call it about once a second. One line for each state that has lasted too long.
  std::vector<std::string> Check();

 private:
  /// `subject` tells the state from the same one of somebody else.
  void Limit(double seconds, bool holds, const Component& subject, std::string_view state);
  void CheckPlayer();
  void CheckHouse(const House& house);

  std::map<std::pair<const Component*, std::string_view>, double> _since;
  std::vector<std::string> _findings;
};

}  // namespace playtest
