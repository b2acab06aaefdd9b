#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value to be written. Objects keep the order of their members.
class JsonValue {
 public:
  using Array = std::vector<JsonValue>;
  using Object = std::vector<std::pair<std::string, JsonValue>>;

  JsonValue(bool value) : _value(value) {}
  JsonValue(int value) : _value(std::int64_t{value}) {}
  JsonValue(std::int64_t value) : _value(value) {}
  JsonValue(double value) : _value(value) {}
  JsonValue(const char* value) : _value(std::string(value)) {}
  JsonValue(std::string value) : _value(std::move(value)) {}
  JsonValue(Array value) : _value(std::move(value)) {}
  JsonValue(Object value) : _value(std::move(value)) {}

  /// One line, or indented over several. Bytes that are not UTF-8 are replaced.
  std::string ToText(bool isPretty = false) const;

 private:
  friend struct JsonConverter;

  std::variant<bool, std::int64_t, double, std::string, Array, Object> _value;
};

}  // namespace engine
