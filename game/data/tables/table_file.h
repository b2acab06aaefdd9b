#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "game/data/tables/field_readers.h"

namespace game {

/// One file of assets/tables, a list of rows, while it is read and checked. A failed check throws
/// `DataError`.
template <class Row>
class TableFile {
 public:
  std::vector<Row> rows;

  /// `read` makes a row from its JSON object and its position.
  template <class Read>
  TableFile(std::string_view name, Read read) : _json(Assets::ReadJson(fmt::format("tables/{}.json", name))) {
    for (const Json& item : _json.Items()) rows.push_back(read(item, static_cast<int>(rows.size())));
  }

  void Require(bool holds, std::string_view problem) const {
    if (!holds) _json.Fail(problem);
  }
  void RequireRows(std::size_t count) const {
    Require(rows.size() == count, fmt::format("has {} rows, and needs {}", rows.size(), count));
  }
  void RequireAtLeast(std::size_t count) const {
    Require(rows.size() >= count, fmt::format("has {} rows, and needs at least {}", rows.size(), count));
  }
  /// A draw needs something to draw.
  void RequireSomeWeight(int Row::*weight) const {
    Require(std::ranges::any_of(rows, [&](const Row& row) { return row.*weight > 0; }),
            "needs a row whose weight is above 0");
  }
  /// One row, in any order, for each value but `None`.
  template <NamedEnum Kind>
  void RequireEachOnce(Kind Row::*kind) const {
    for (const Kind value : enumValues<Kind>) {
      if (NameOf(value) == "None") continue;
      Require(std::ranges::count(rows, value, kind) == 1, fmt::format("needs one row for {}", value));
    }
  }

 private:
  Json _json;
};

/// The kind of a row in a table that is looked up by position.
template <NamedEnum Kind>
Kind KindAt(const Json& json, int position) {
  const std::optional<Kind> expected = EnumFromNumber<Kind>(position);
  if (!expected) json.Fail("is one row too many");
  return Exactly(json, *expected);
}

/// The weight of a row, which is 0 where `None` must never be drawn.
template <NamedEnum Kind>
int WeightOf(const Json& json, Kind kind) {
  return kind == Kind::None ? Exactly(json, 0) : NotNegative<int>(json);
}

}  // namespace game
