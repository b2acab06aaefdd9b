/*
 * Checks how colour tags are parsed and how text is laid out in a box. Spelled turns the parsed
 * characters into a plain string with colour marks, so markup cases compare as text, while the
 * TextBlock tests measure glyph positions and extents.
 */
#include <set>

#include "engine/text/markup.h"
#include "engine/text/text_block.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

/// The letters, each followed by `*` when a tag makes it #FF0000 and by `+` when it makes it another colour.
std::u32string Spelled(std::string_view text) {
  std::u32string spelled;
  for (const auto& [code, color] : ParseMarkup(text)) {
    spelled += code;
    if (color) spelled += color == Color::Hex(0xFF0000) ? U'*' : U'+';
  }
  return spelled;
}

TEST(Markup, TagsColourTheirTextAndBrokenOnesShowNothing) {
  // An unknown colour keeps the one around it, and its closing tag ends only itself, hence a*b*c*.
  // An opening tag that lacks its > ends where its value does, and the characters after it are
  // shown in its colour. Bytes that are not valid UTF-8 vanish.
  const std::pair<const char*, std::u32string> kCases[] = {
      {"a<color=#FF0000>神</color>b", U"a神*b"},
      {"<color=yellow>a<COLOR=\"#f00\">b</color>c</color>d", U"a+b*c+d"},
      {"<color=#F00>a<color=nonsense>b</color>c", U"a*b*c*"},
      {"<color=>a</color></color><color>b", U"ab"},
      {"<color=#FF0000 x</color>y</color", U" *x*y"},
      {"<color=green$5</color>", U"$+5+"},
      {"1 < 2 > 0", U"1 < 2 > 0"},
      {"a\xFF\xE7\xA5z\xE7", U"az"}};
  for (const auto& [text, expected] : kCases) EXPECT_EQ(Spelled(text), expected) << text;
}

using TextBlockTest = EngineTest;

TEST_F(TextBlockTest, LinesBreakAndShrinkToStayInTheirBox) {
  // The box is 100 by 80. Eight Chinese characters of size 20 need about 160, so they break
  // between characters; a single long word cannot break and shrinks, as do six lines that need
  // more than 80.
  const struct {
    const char* text;
    TextStyle style;
    std::size_t lines;
    bool isShrunk;
  } kCases[] = {{"one\ntwo", {.size = 20}, 2, false},
                {"several short words", {.size = 20}, 1, true},
                {"several short words", {.size = 20, .wraps = true}, 3, false},
                {"传奇神话传奇神话", {.size = 20, .wraps = true}, 2, false},
                {"Incomprehensibilities", {.size = 20, .wraps = true}, 1, true},
                {"a\nb\nc\nd\ne\nf", {.size = 20}, 6, true}};
  for (const auto& [text, style, lines, isShrunk] : kCases) {
    TextBlock block;
    block.Set(text, style, {{0, 0}, {100, 80}});
    // Glyphs of one line share a baseline, so the distinct heights count the lines.
    std::set<float> baselines;
    for (const auto& glyph : block.Glyphs()) baselines.insert(glyph.pen.y);
    EXPECT_EQ(baselines.size(), lines) << text;
    EXPECT_EQ(block.FittedSize() < style.size, isShrunk) << text;
    EXPECT_LE(block.Extent().Size().x, 100.01f) << text;
    EXPECT_GE(*baselines.begin(), 0) << text;
  }
}

TEST_F(TextBlockTest, TextIsAlignedToItsBox) {
  TextBlock block;
  block.Set("Hi", {.align = TextAlign::BottomRight}, {{0, 0}, {100, 80}});
  EXPECT_TRUE(IsNear({block.Extent().max.x, block.Extent().min.y, 0}, {100, 0, 0}));
  block.Set("Hi", {.align = TextAlign::Left}, {{0, 0}, {100, 80}});
  EXPECT_TRUE(IsNear({block.Extent().min.x, block.Extent().Center().y, 0}, {0, 40, 0}));
}

}  // namespace
}  // namespace engine
