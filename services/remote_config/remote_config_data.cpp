/*
 * Reads the typed-in defaults of the remote parameters and checks a list of them for errors.
 * ParseDefault is the one gate: validation asks whether it gives a value, and SetDefaultValue
 * stores that value as text in the entry and as a typed variant in the dictionary. An entry that
 * passes validation therefore gets a dictionary value.
 */
#include "services/remote_config/remote_config_data.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

namespace services {
namespace {

std::string Trimmed(const std::string& text) {
  constexpr const char* kBlanks = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<RemoteConfigValue> ParseBool(std::string text) {
  // The letter is taken as unsigned char because std::tolower is undefined for the negative values
  // a plain char can hold.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  if (text != "true" && text != "false") return std::nullopt;
  return text == "true";
}

std::optional<RemoteConfigValue> ParseInt(std::string_view text) {
  // std::from_chars accepts no leading plus, so one is dropped and "+7" reads as 7. "+-7" keeps
  // its plus and fails; stripped, it would pass as -7.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int number = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // "7.5" stops the parse before the end, and a number too big for int sets the error; both give
  // none.
  if (error != std::errc() || end != last) return std::nullopt;
  return number;
}

/// Null for a sound entry, whose key is then added to `keys`.
const char* ProblemOf(const RemoteConfigEntry& entry, std::set<std::string>& keys) {
  if (Trimmed(entry.key).empty() || Trimmed(entry.defaultValue).empty()) {
    return "name or default value MUST NOT EMPTY";
  }
  if (!entry.IsValidDefaultValue()) return "default value IS INVALID";
  return keys.insert(entry.key).second ? nullptr : "Key is already existed";
}

}  // namespace

std::string ToText(const RemoteConfigValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  return std::get<std::string>(value);
}

std::optional<RemoteConfigValue> RemoteConfigEntry::ParseDefault() const {
  switch (type) {
    case RemoteConfigType::BOOL: return ParseBool(Trimmed(defaultValue));
    case RemoteConfigType::INT: return ParseInt(Trimmed(defaultValue));
    case RemoteConfigType::STRING: return Trimmed(defaultValue);
  }
  return std::nullopt;
}

void RemoteConfigData::SetDefaultValue() {
  RemoteConfigDict.clear();
  for (RemoteConfigEntry& entry : RemoteConfigList) {
    const std::optional<RemoteConfigValue> parsed = entry.ParseDefault();
    // A skipped entry stays out of the dictionary, so a later Get of its key logs an error.
    if (!parsed) continue;
    entry.SetValue(*parsed);
    RemoteConfigDict[entry.key] = *parsed;
  }
}

bool RemoteConfigData::IsValidRemoteConfigList(const std::vector<RemoteConfigEntry>& list,
                                               std::string& message) {
  message.clear();
  std::set<std::string> keys;
  // Stops at the first problem and counts from zero: a key repeated in the third entry gives
  // "element 2 : Key is already existed".
  for (std::size_t i = 0; i < list.size() && message.empty(); ++i) {
    if (const char* problem = ProblemOf(list[i], keys)) message = fmt::format("element {} : {}", i, problem);
  }
  return message.empty();
}

}  // namespace services
