#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "framework/framework.h"

namespace framework {

template <class T>
struct WeightedChance {
  T Value{};
  int Weight = 0;
  /// The sum of the weights up to and including this entry.
  float AdjustedWeight = 0;
};

/// Picks one of a few values, each as often as its weight says, from the game's random sequence.
template <class T>
class WeightedRandomizer {
 public:
  /// `maxValue` is only how many entries to expect. A seed other than 0 re-seeds the game's sequence.
  explicit WeightedRandomizer(int maxValue = 0, int seed = 0) {
    _elementList.reserve(std::max(maxValue, 0));
    if (seed != 0) Random::Seed(seed);
  }

  /// Has no effect: a picker has no sequence of its own, and only the constructor re-seeds the shared one.
  void SetSeed(int /*seed*/) {}

  /// An entry that is there already keeps its place.
  void AddOrUpdateValue(const T& value, int weight) {
    if (auto* entry = TryGetValue(_elementList, value)) {
      entry->Weight = weight;
    } else {
      _elementList.push_back({value, weight});
    }
    AdjustWeight();
  }

  /// 0 for a value that is not listed.
  int GetWeight(const T& value) const {
    const auto* entry = TryGetValue(_elementList, value);
    return entry ? entry->Weight : 0;
  }

  /// `T{}` when nothing has any weight.
  T GetRandom() const {
    const auto draw = static_cast<float>(Random::Range(0, _totalWeight));
    for (const WeightedChance<T>& entry : _elementList) {
      if (entry.AdjustedWeight > draw) return entry.Value;
    }
    return T{};
  }

  const std::vector<WeightedChance<T>>& ElementList() const { return _elementList; }
  void ClearElementList() { _elementList.clear(); }

 private:
  static auto* TryGetValue(auto& entries, const T& value) {
    const auto found = std::ranges::find(entries, value, &WeightedChance<T>::Value);
    return found == entries.end() ? nullptr : &*found;
  }

  void AdjustWeight() {
    _totalWeight = 0;
    for (WeightedChance<T>& entry : _elementList) {
      _totalWeight = SaturatingAdd(_totalWeight, entry.Weight);
      entry.AdjustedWeight = static_cast<float>(_totalWeight);
    }
  }

  std::vector<WeightedChance<T>> _elementList;
  int _totalWeight = 0;
};

}  // namespace framework
