/*
 * Turns tagged UTF-8 into letters in one pass. The helpers share a convention: each gets the
 * remaining text by reference and cuts off what it has read, so the next one starts where it
 * stopped. `ParseMarkup` tries an opening tag, then a closing tag, then a single character, and
 * keeps the colours of the open tags on a stack.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>

namespace engine {
namespace {

constexpr std::string_view kOpening = "<color";
constexpr std::string_view kClosing = "</color";

constexpr auto kNamedColors =
    std::to_array<std::pair<std::string_view, std::uint32_t>>({{"black", 0x000000},
                                                               {"blue", 0x3D8BFF},
                                                               {"cyan", 0x3FE8FF},
                                                               {"gray", 0xA0A0A0},
                                                               {"green", 0x4CF04C},
                                                               {"grey", 0xA0A0A0},
                                                               {"magenta", 0xFF3FE0},
                                                               {"orange", 0xFF9A1F},
                                                               {"purple", 0xB45CFF},
                                                               {"red", 0xFF4040},
                                                               {"white", 0xFFFFFF},
                                                               {"yellow", 0xFFE838}});

// Only the text is brought to lower case, so `prefix` has to be in lower case already. Without a
// match the text stays as it was.
bool Take(std::string_view& text, std::string_view prefix) {
  const auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == b; };
  if (!std::ranges::equal(text.substr(0, prefix.size()), prefix, same)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

/// Takes a name or a hex colour off the front.
std::optional<Color> TakeColor(std::string_view& text) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (Take(text, name)) return Color::Hex(rgb);
  }
  if (!text.starts_with('#')) return std::nullopt;
  const std::size_t length = std::min(text.find_first_not_of("0123456789abcdefABCDEF", 1), text.size());
  const std::optional<Color> color = Color::Parse(text.substr(0, length));
  text.remove_prefix(length);
  return color;
}

/// Takes what follows `<color`. A tag that lacks its `>` ends with its value.
std::optional<Color> TakeTagValue(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of("= \"'"), text.size()));
  const std::optional<Color> color = TakeColor(text);
  const std::size_t end = text.find_first_of("<>\n");
  // Without a `>` before the next `<` or line break, the rest stays as text: `<color=red Hi` shows
  // ` Hi` in red.
  if (end != text.npos && text[end] == '>') text.remove_prefix(end + 1);
  return color;
}

// The text must not be empty. The leading one bits give the sequence's length: E4 B8 AD has three,
// so the lead leaves 4, and six bits from each further byte make 0x4E2D.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return std::nullopt;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence is not taken, so it is read afresh as a start.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

}  // namespace

std::vector<Letter> ParseMarkup(std::string_view text) {
  std::vector<Letter> letters;
  std::vector<std::optional<Color>> colors{std::nullopt};
  while (!text.empty()) {
    if (Take(text, kOpening)) {
      const std::optional<Color> color = TakeTagValue(text);
      // A tag without a readable colour repeats the current one, so that its closing tag does not
      // pop the entry of the tag around it.
      colors.push_back(color ? color : colors.back());
    } else if (Take(text, kClosing)) {
      Take(text, ">");
      // The bottom entry stays, even after a surplus closing tag, for text outside all tags.
      if (colors.size() > 1) colors.pop_back();
    } else if (const std::optional<char32_t> code = TakeCharacter(text)) {
      letters.push_back({*code, colors.back()});
    }
  }
  return letters;
}

}  // namespace engine
