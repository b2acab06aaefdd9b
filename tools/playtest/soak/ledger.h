#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/autoplay/prelude.h"

namespace playtest {
using namespace game;

/// Audits every frame, so that nothing is paid twice: gold moves only by as much as what has visibly happened
/// is worth, and one advertisement earns one reward.
class Ledger {
 public:
  Ledger();

  /// Call it after every frame. One line for each payment that nothing accounts for.
  std::vector<std::string> Audit();

 private:
  struct SlotEntry {
    bool isEmpty = true;
    /// 0 while no mimblet stands there.
    int sellPrice = 0;
    int income = 0;
    int money = 0;
  };
  struct Books {
    std::int64_t gold = 0;
    std::vector<SlotEntry> slots;
    int houseLevel = 0;
    int videosLeftOnBoard = 0;
    /// Everything else that is had for a video, each kind by itself.
    std::vector<std::int64_t> goods;
    int advertisements = 0;
    bool isAtChest = false;
    bool isInAdBreak = false;
    bool hasRemovedAds = false;
  };

  void Read(Books& books) const;
  std::int64_t MostIncome() const;
  std::int64_t MostExpense() const;
  int VideoRewards() const;

  std::vector<Ref<Slot>> _slots;
  Books _before;
  Books _now;
  /// Whether the last advertisement has still to pay out.
  bool _isRewardDue = false;
};

}  // namespace playtest
