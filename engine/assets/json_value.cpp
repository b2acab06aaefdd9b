/*
 * Writes a value as text by rebuilding it as a tree of nlohmann nodes, one `std::visit` per value,
 * and dumping the root.
 */
#include "engine/assets/json_value.h"

#include <nlohmann/json.hpp>

namespace engine {

struct JsonConverter {
  using Node = nlohmann::ordered_json;

  Node Convert(const JsonValue& value) const { return std::visit(*this, value._value); }

  Node operator()(const auto& plain) const { return plain; }

  Node operator()(const JsonValue::Array& items) const {
    Node node = Node::array();
    for (const JsonValue& item : items) node.push_back(Convert(item));
    return node;
  }

  Node operator()(const JsonValue::Object& members) const {
    Node node = Node::object();
    // A key that occurs twice keeps its first place but takes the last value: a=1, b=2, a=3 is
    // written as a=3, b=2.
    for (const auto& [key, member] : members) node[key] = Convert(member);
    return node;
  }
};

std::string JsonValue::ToText(bool isPretty) const {
  return JsonConverter().Convert(*this).dump(isPretty ? 2 : -1, ' ', false,
                                             JsonConverter::Node::error_handler_t::replace);
}

}  // namespace engine
