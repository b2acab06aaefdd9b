#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace game {

/// The videos watched toward each pet, vehicle or outfit. Entries keep the order in which they were added,
/// which is the order in which they are stored.
template <class Kind>
class RewardCounts {
 public:
  using Entry = std::pair<Kind, int>;

  /// Adds an entry of 0 for a kind that has none.
  int& operator[](Kind kind) {
    const auto found = std::ranges::find(_entries, kind, &Entry::first);
    return found != _entries.end() ? found->second : _entries.emplace_back(kind, 0).second;
  }

  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
};

}  // namespace game
