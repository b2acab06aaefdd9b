/*
 * Wraps a tree parsed by nlohmann/json in small values that can say where they stand. Parse makes
 * one constant Document, and each Json shares its ownership and points at one node, so a member
 * stays usable after the value it came from is gone. The typed reads check kind and range, and
 * report through Fail, which searches the tree for the node to name its path.
 */
#include "engine/assets/json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Node = nlohmann::ordered_json;

/// Far deeper than any real document, and shallow enough for the recursion over one.
constexpr int kDeepestNesting = 200;

const Node& NodeAt(const void* node) { return *static_cast<const Node*>(node); }

/// The way from `from` down to `target`, such as ".rows[3].Price". Only errors need it, so it is searched
/// for.
std::optional<std::string> PathTo(const Node& from, const Node& target) {
  // Compares addresses, not values, so that equal numbers in different places are told apart.
  if (&from == &target) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& [key, child] : from.items()) {
    if (const auto rest = PathTo(child, target))
      return (from.is_array() ? "[" + key + "]" : "." + key) + *rest;
  }
  return std::nullopt;
}

}  // namespace

struct Json::Document {
  std::string source;
  Node root;
};

Json Json::Parse(std::string_view text, std::string source) {
  const auto limitDepth = [&](int depth, Node::parse_event_t, Node&) {
    // A DataError is no Node::exception, so it passes the catch below unchanged.
    if (depth > kDeepestNesting) throw DataError(source + ": nested too deeply");
    return true;
  };
  try {
    Node root = Node::parse(text, limitDepth);
    const auto document = std::make_shared<const Document>(source, std::move(root));
    // The pointer is taken after the tree has moved into the document, where it stays put.
    return {document, &document->root};
  } catch (const Node::exception& error) {
    const std::string_view message = error.what();
    // The library's messages start with a tag such as "[json.exception.parse_error.101] ", which
    // is cut off.
    throw DataError(fmt::format("{}: {}", source, message.substr(message.find("] ") + 2)));
  }
}

void Json::Fail(std::string_view problem) const {
  // The root has an empty path, and then the message holds only the source and the problem.
  std::string path = PathTo(_document->root, NodeAt(_node)).value_or("");
  if (path.starts_with('.')) path.erase(0, 1);
  throw DataError(fmt::format("{}: {}{}{}", _document->source, path, path.empty() ? "" : ": ", problem));
}

bool Json::IsObject() const { return NodeAt(_node).is_object(); }
bool Json::IsArray() const { return NodeAt(_node).is_array(); }
bool Json::IsText() const { return NodeAt(_node).is_string(); }
bool Json::IsNumber() const { return NodeAt(_node).is_number(); }
// Goes by how the number is written: 2 is an integer, 2.0 is not.
bool Json::IsInteger() const { return NodeAt(_node).is_number_integer(); }
bool Json::IsBool() const { return NodeAt(_node).is_boolean(); }

Json Json::operator[](std::string_view key) const {
  std::optional<Json> member = Find(key);
  // A missing key has no node of its own, so the error names the object that lacks it.
  if (!member) Fail(fmt::format("missing key \"{}\"", key));
  return std::move(*member);
}

std::optional<Json> Json::Find(std::string_view key) const {
  if (!IsObject()) Fail("expected an object");
  // Walks the stored members themselves, so the address taken below points into the document and
  // not at a copy.
  for (const auto& [name, member] : NodeAt(_node).get_ref<const Node::object_t&>()) {
    if (name == key) return Json(_document, &member);
  }
  return std::nullopt;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  if (!IsObject()) Fail("expected an object");
  std::vector<std::pair<std::string, Json>> members;
  for (const auto& [key, member] : NodeAt(_node).items()) members.emplace_back(key, Json(_document, &member));
  return members;
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
  if (!IsObject()) Fail("expected an object");
  for (const auto& [key, member] : NodeAt(_node).items()) {
    if (std::ranges::find(keys, key) == keys.end()) Fail(fmt::format("unknown key \"{}\"", key));
  }
}

std::vector<Json> Json::Items() const {
  if (!IsArray()) Fail("expected a list");
  std::vector<Json> items;
  items.reserve(NodeAt(_node).size());
  for (const Node& item : NodeAt(_node)) items.push_back(Json(_document, &item));
  return items;
}

void Json::Read(bool& value) const {
  if (!IsBool()) Fail("expected true or false");
  value = NodeAt(_node).get<bool>();
}

void Json::Read(std::int64_t& value) const {
  if (!IsInteger()) Fail("expected a whole number");
  value = NodeAt(_node).get<std::int64_t>();
  // The parser stores whole numbers without a minus as unsigned. One above the signed range, such
  // as 9223372036854775808, turns negative in the conversion and is caught here.
  if (NodeAt(_node).is_number_unsigned() && value < 0) Fail("the number is out of range");
}

void Json::Read(int& value) const {
  const auto wide = As<std::int64_t>();
  if (!std::in_range<int>(wide)) Fail("the number is out of range");
  value = static_cast<int>(wide);
}

void Json::Read(double& value) const {
  if (!IsNumber()) Fail("expected a number");
  value = NodeAt(_node).get<double>();
}

void Json::Read(float& value) const {
  const auto wide = As<double>();
  // 1e39 fits a double but not a float, and converting it would be undefined.
  if (std::abs(wide) > std::numeric_limits<float>::max()) Fail("the number is out of range");
  value = static_cast<float>(wide);
}

void Json::Read(std::string& value) const {
  if (!IsText()) Fail("expected a text");
  value = NodeAt(_node).get<std::string>();
}

void Json::Read(Color& value) const {
  const std::optional<Color> color = Color::Parse(As<std::string>());
  if (!color) Fail("expected a colour such as \"#7ED957\"");
  value = *color;
}

void Json::ReadNumbers(float* numbers, std::size_t count) const {
  // The count must match exactly, as `numbers` has room for just that many.
  if (!IsArray() || NodeAt(_node).size() != count) Fail(fmt::format("expected a list of {} numbers", count));
  // Each number is read as a Json of its own, so an error names its index.
  for (const Json& item : Items()) *numbers++ = item.As<float>();
}

}  // namespace engine
