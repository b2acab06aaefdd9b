#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/enum.h"
#include "services/services.h"

namespace services {

NAMED_ENUM(RemoteConfigType, std::int32_t, BOOL, INT, STRING);

using RemoteConfigValue = std::variant<bool, int, std::string>;

/// "True" or "False", a decimal number, or the text itself.
std::string ToText(const RemoteConfigValue& value);

struct RemoteConfigEntry {
  std::string key;
  RemoteConfigType type = RemoteConfigType::BOOL;
  /// As the designer typed it.
  std::string defaultValue;
  /// The current value as text.
  std::string value;

  /// None when the default does not read as the entry's type.
  std::optional<RemoteConfigValue> ParseDefault() const;
  bool IsValidDefaultValue() const { return ParseDefault().has_value(); }
  void SetValue(const RemoteConfigValue& newValue) { value = ToText(newValue); }
};

/// The parameters that a server may override, and their current values.
struct RemoteConfigData {
  /// Fetch from the server, and let the start-up apply the tuning that depends on it.
  bool isGetRemoteConfig = false;
  std::vector<RemoteConfigEntry> RemoteConfigList;
  std::map<std::string, RemoteConfigValue, std::less<>> RemoteConfigDict;

  /// Makes the defaults the current values. An entry whose default does not parse gets none.
  void SetDefaultValue();
  /// `message` names the first bad entry, and is empty when there is none.
  static bool IsValidRemoteConfigList(const std::vector<RemoteConfigEntry>& list, std::string& message);
};

}  // namespace services
