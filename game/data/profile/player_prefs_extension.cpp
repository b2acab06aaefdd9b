/*
 * Turns flags, counts, lists and pairs into preference entries and back. Writers pass their items
 * through `StoreJoined`; readers cut the text with `StoredParts` and convert each piece with
 * `Parse`, which yields nothing for bad input. The reader then decides whether to drop that piece
 * alone or the whole group it belongs to. Nothing here flushes the store.
 */
#include "game/data/profile/player_prefs_extension.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/systems.h"
#include "engine/platform/preferences.h"

namespace game::PlayerPrefsExtension {
namespace {

/// Empty parts are kept; an empty text has none.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  // The `<=` gives a trailing separator its empty part: "5," has size 2, and after "5" the start
  // is 2, so one more round adds "". After the last part the start is size + 1, which ends the
  // loop.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::vector<std::string> StoredParts(std::string_view key, char separator) {
  return Split(Use<Preferences>().GetString(key), separator);
}

template <class Item, class Format>
void StoreJoined(std::string_view key, const std::vector<Item>& items, char separator, Format format) {
  std::string text;
  for (const Item& item : items) {
    // Each formatter used here yields at least one character, so only the first item finds the
    // text empty. An empty list stores an empty text, which `Split` reads back as no parts.
    if (!text.empty()) text += separator;
    text += format(item);
  }
  Use<Preferences>().SetString(key, text);
}

/// Allows a sign, and white space around the number.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  // For text that is all white space the search finds nothing, and `min` keeps the cut within the
  // text. The empty rest then fails to parse.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  text = text.substr(0, text.find_last_not_of(kSpace) + 1);
  // `from_chars` accepts a minus but no plus. "+-5" keeps its plus so that it fails instead of
  // reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // Comparing `end` rejects leftovers such as "12a". Numbers out of range set `error`, so 300 is
  // no `std::uint8_t`. The last test is for floats, because `from_chars` also reads "inf" and
  // "nan".
  if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
  return value;
}

/// Seven significant digits, with an exponent only below 0.00001 and from 10,000,000 up.
std::string FormatCoordinate(float value) {
  // Negative zero equals 0 too, so "-0" is never stored.
  if (value == 0) return "0";
  const std::string text = fmt::format("{:.7G}", value);
  if (!text.ends_with("E-05")) return text;
  // The general format takes to exponents one power of ten earlier than the stored one.
  const std::string plain = fmt::format("{:.11f}", value);
  // Eleven decimals hold seven significant digits at this size. 0.00005 arrives as "5E-05",
  // becomes "0.00005000000" and is cut to "0.00005".
  return plain.substr(0, plain.find_last_not_of('0') + 1);
}

}  // namespace

void SetFlag(std::string_view key, bool value) { Use<Preferences>().SetInt(key, value ? 1 : 0); }

bool GetFlag(std::string_view key) { return Use<Preferences>().GetInt(key) == 1; }

int GetCount(std::string_view key, int fallback) {
  return std::max(0, Use<Preferences>().GetInt(key, fallback));
}

float GetAmount(std::string_view key) { return std::max(0.0f, Use<Preferences>().GetFloat(key)); }

void SetListInt(std::string_view key, const std::vector<int>& intList) {
  StoreJoined(key, intList, ',', [](int number) { return std::to_string(number); });
}

std::optional<std::vector<int>> GetListInt(std::string_view key) {
  const std::vector<std::string> parts = StoredParts(key, ',');
  // Only an empty text means no list. A text whose parts are all bad gives an empty list instead.
  if (parts.empty()) return std::nullopt;
  std::vector<int> list;
  for (const std::string& part : parts) {
    if (const std::optional<int> number = Parse<int>(part)) {
      list.push_back(*number);
    } else {
      Log::Error("GetListInt error : parse to int failed : {}", part);
    }
  }
  return list;
}

std::vector<std::uint8_t> GetBytes(std::string_view key, const NameReader& readName) {
  std::vector<std::uint8_t> bytes;
  for (const std::string& part : StoredParts(key, ',')) {
    std::optional<std::uint8_t> byte = Parse<std::uint8_t>(part);
    if (!byte && readName) byte = readName(part);
    // The first occurrence keeps its place, so "3,1,3" gives 3 and 1. A number above 255 fails to
    // parse and is dropped unless `readName` knows it.
    if (byte && std::ranges::count(bytes, *byte) == 0) bytes.push_back(*byte);
  }
  return bytes;
}

void SetPositions(std::string_view key, const std::vector<Vec3>& positions) {
  StoreJoined(key, positions, ';', [](Vec3 position) {
    return fmt::format("{},{},{}", FormatCoordinate(position.x), FormatCoordinate(position.y),
                       FormatCoordinate(position.z));
  });
}

std::vector<Vec3> GetPositions(std::string_view key) {
  std::vector<Vec3> positions;
  for (const std::string& part : StoredParts(key, ';')) {
    const std::vector<std::string> pieces = Split(part, ',');
    // A position is kept or dropped whole. "1,,2" does have three pieces, but the empty one fails
    // to parse and the position goes.
    if (pieces.size() != 3) continue;
    const auto x = Parse<float>(pieces[0]), y = Parse<float>(pieces[1]), z = Parse<float>(pieces[2]);
    if (x && y && z) positions.emplace_back(*x, *y, *z);
  }
  return positions;
}

void SetPairs(std::string_view key, const Pairs& pairs) {
  StoreJoined(key, pairs, ';',
              [](const auto& pair) { return fmt::format("{},{}", pair.first, pair.second); });
}

Pairs GetPairs(std::string_view key) {
  Pairs pairs;
  for (const std::string& part : StoredParts(key, ';')) {
    const std::vector<std::string> pieces = Split(part, ',');
    if (pieces.size() != 2) continue;
    const auto number = Parse<std::uint8_t>(pieces[0]);
    const auto count = Parse<int>(pieces[1]);
    // "4,-2" is read as 4 with a count of 0. Repeated numbers are kept here; in `GetCounts` the
    // last one wins.
    if (number && count) pairs.emplace_back(*number, std::max(0, *count));
  }
  return pairs;
}

}  // namespace game::PlayerPrefsExtension
