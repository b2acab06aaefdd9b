#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "game/data/enums.h"
#include "game/data/profile/reward_counts.h"

/// Flags, lists and dictionaries in the preference store. The texts are the same in every region, and a
/// reader keeps every part that it can make sense of.
namespace game::PlayerPrefsExtension {

/// Stored as 1 or 0. Any other number reads as false.
void SetFlag(std::string_view key, bool value);
bool GetFlag(std::string_view key);

/// For what play never takes below 0. A negative number reads as 0, or the debt could never be worked off.
int GetCount(std::string_view key, int fallback = 0);
float GetAmount(std::string_view key);

/// "5,5,17". An empty text reads as no list at all, and a bad part is logged.
void SetListInt(std::string_view key, const std::vector<int>& intList);
std::optional<std::vector<int>> GetListInt(std::string_view key);

/// "3,0.5,-12;1,0,2", to seven digits.
void SetPositions(std::string_view key, const std::vector<Vec3>& positions);
std::vector<Vec3> GetPositions(std::string_view key);

using NameReader = std::function<std::optional<std::uint8_t>(std::string_view)>;
using Pairs = std::vector<std::pair<std::uint8_t, int>>;

/// Each number once. A part that is not a number goes to `readName`, if there is one.
std::vector<std::uint8_t> GetBytes(std::string_view key, const NameReader& readName = {});
/// "1,2;3,0".
void SetPairs(std::string_view key, const Pairs& pairs);
Pairs GetPairs(std::string_view key);

template <NamedEnum Kind>
void SetKinds(std::string_view key, const std::vector<Kind>& kinds) {
  std::vector<int> numbers;
  for (const Kind kind : kinds) numbers.push_back(static_cast<int>(kind));
  SetListInt(key, numbers);
}

/// Keeps numbers that the enumeration does not define.
template <NamedEnum Kind>
std::vector<Kind> GetKinds(std::string_view key, const NameReader& readName = {}) {
  std::vector<Kind> kinds;
  for (const std::uint8_t number : GetBytes(key, readName)) kinds.push_back(static_cast<Kind>(number));
  return kinds;
}

template <NamedEnum Kind>
void SetCounts(std::string_view key, const RewardCounts<Kind>& counts) {
  Pairs pairs;
  for (const auto& [kind, count] : counts.Entries()) pairs.emplace_back(IndexOf(kind), count);
  SetPairs(key, pairs);
}

/// The stored entries, then a 0 for every other kind that is not one of `neverLocked`.
template <NamedEnum Kind>
RewardCounts<Kind> GetCounts(std::string_view key, std::initializer_list<Kind> neverLocked) {
  RewardCounts<Kind> counts;
  for (const auto& [number, count] : GetPairs(key)) counts[static_cast<Kind>(number)] = count;
  for (const Kind kind : enumValues<Kind>) {
    if (std::ranges::count(neverLocked, kind) == 0) counts[kind];
  }
  return counts;
}

}  // namespace game::PlayerPrefsExtension
