/*
 * Checks that faulty JSON is reported with its file and the path to the key, and that written
 * values read back unchanged. Faults surface at different points, some while parsing and some when
 * a typed value is read.
 */
#include "engine/assets/json.h"

#include <gmock/gmock.h>

#include "engine/assets/json_value.h"

namespace engine {
namespace {

NAMED_ENUM(Fruit, std::uint8_t, Apple, Pear);

TEST(Json, AnErrorNamesTheFileAndTheKey) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"rows": [{"kind": "Pear"}]})", R"(shop.json: rows[0]: missing key "price")"},
      {R"({"rows": [{"kind": "Plum"}]})", R"(shop.json: rows[0].kind: unknown name "Plum")"},
      {R"({"rows": [{"kind": "Pear", "price": 1.5}]})", "shop.json: rows[0].price: expected a whole number"},
      {R"({"rows": [{"kind": "Pear", "price": 3000000000}]})", "rows[0].price: the number is out of range"},
      {R"({"rows": [)", "shop.json: parse error at line 1"},
      {std::string(100'000, '['), "shop.json: nested too deeply"}};
  for (const auto& [text, message] : cases) {
    const auto read = [&] {
      // Kind is read before price, so the "Plum" row reports its unknown name although its price
      // is missing too. 3000000000 is a whole number but exceeds the int limit of 2147483647.
      const Json row = Json::Parse(text, "shop.json")["rows"].Items().front();
      row.Get<Fruit>("kind");
      row.Get<int>("price");
    };
    EXPECT_THAT(read, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
  }
}

TEST(Json, WhatIsWrittenReadsBack) {
  const JsonValue value = JsonValue::Object{{"name", "锁 \"x\""}, {"at", JsonValue::Array{1, 2.5, 3}}};
  const Json read = Json::Parse(value.ToText(), "written");
  EXPECT_EQ(read.Get<std::string>("name"), "锁 \"x\"");
  EXPECT_EQ(read.Get<Vec3>("at"), Vec3(1, 2.5f, 3));
  // The written object has no "kind", so this reads the fallback, which formats as its enum name.
  EXPECT_EQ(fmt::format("{}", read.Get("kind", Fruit::Pear)), "Pear");
}

}  // namespace
}  // namespace engine
