#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace engine {

/// Data that is not what its reader expects. The message is one line and names the file and the key.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A value in a parsed JSON document. Every read is checked, and throws `DataError` when it cannot be met.
class Json {
 public:
  /// `source` is what error messages call the text.
  static Json Parse(std::string_view text, std::string source);

  bool IsObject() const;
  bool IsArray() const;
  bool IsText() const;
  bool IsNumber() const;
  bool IsInteger() const;
  bool IsBool() const;

  Json operator[](std::string_view key) const;
  std::optional<Json> Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key).has_value(); }
  /// An object's members, in the order of the file.
  std::vector<std::pair<std::string, Json>> Members() const;
  /// Rejects an object with any other key, so that a misspelt optional key does not go unnoticed.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;
  std::vector<Json> Items() const;

  /// Reads a bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4 (arrays of numbers), Color
  /// (hex text) or named enumeration (its name).
  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }
  template <class T>
  std::vector<T> AsList() const {
    std::vector<T> list;
    for (const Json& item : Items()) list.push_back(item.As<T>());
    return list;
  }
  template <class T>
  T Get(std::string_view key) const {
    return (*this)[key].As<T>();
  }
  /// Reads a key that may be left out.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const std::optional<Json> member = Find(key);
    return member ? member->As<T>() : fallback;
  }

  /// Throws a `DataError` that says where this value stands and what is wrong with it.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;

  Json(std::shared_ptr<const Document> document, const void* node)
      : _document(std::move(document)), _node(node) {}

  void Read(bool& value) const;
  void Read(int& value) const;
  void Read(std::int64_t& value) const;
  void Read(float& value) const;
  void Read(double& value) const;
  void Read(std::string& value) const;
  void Read(Vec2& value) const { ReadNumbers(&value.x, 2); }
  void Read(Vec3& value) const { ReadNumbers(&value.x, 3); }
  void Read(Vec4& value) const { ReadNumbers(&value.x, 4); }
  void Read(Color& value) const;
  template <NamedEnum E>
  void Read(E& value) const {
    const auto name = As<std::string>();
    const std::optional<E> found = EnumFromName<E>(name);
    if (!found) Fail("unknown name \"" + name + "\"");
    value = *found;
  }
  void ReadNumbers(float* numbers, std::size_t count) const;

  std::shared_ptr<const Document> _document;
  const void* _node;
};

}  // namespace engine
