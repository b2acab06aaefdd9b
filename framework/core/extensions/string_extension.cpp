/*
 * Tests UTF-8 text and builds changed copies of it, leaving the input as it was. The two number
 * checks share one parser. Accent removal walks whole characters and looks each one up in a table,
 * while the other functions go through the text byte by byte or by searching for a part. No
 * function keeps state between calls.
 */
#include "framework/core/extensions/string_extension.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace framework::StringExtension {
namespace {

// The forms stand in one string without separators. A substring search is enough, since a whole
// UTF-8 character can't match across the border of two others.
struct Accented {
  char plain;
  std::string_view forms;
};

constexpr Accented kAccented[] = {
    {'a', "àáâãäåăảạằắẳẵặầấẩẫậ"},
    {'A', "ÀÁÂÃÄÅĂẢẠẰẮẲẴẶẦẤẨẪẬ"},
    {'c', "ç"},
    {'C', "Ç"},
    {'d', "đ"},
    {'D', "Đ"},
    {'e', "èéêëẻẽẹềếểễệ"},
    {'E', "ÈÉÊËẺẼẸỀẾỂỄỆ"},
    {'i', "ìíîïỉĩị"},
    {'I', "ÌÍÎÏỈĨỊ"},
    {'n', "ñ"},
    {'N', "Ñ"},
    {'o', "òóôõöơỏọồốổỗộờớởỡợ"},
    {'O', "ÒÓÔÕÖƠỎỌỒỐỔỖỘỜỚỞỠỢ"},
    {'u', "ùúûüưủũụừứửữự"},
    {'U', "ÙÚÛÜƯỦŨỤỪỨỬỮỰ"},
    {'y', "ýÿỳỷỹỵ"},
    {'Y', "ÝŸỲỶỸỴ"},
};

// These take an unsigned char because the C functions are undefined for negative values, which
// bytes above 0x7F can be as plain char.
bool IsSpace(unsigned char c) { return std::isspace(c); }
bool IsUpper(unsigned char c) { return std::isupper(c); }
bool IsLower(unsigned char c) { return std::islower(c); }

/// The bytes of the first character of a text that is not empty.
std::string_view FirstCharacter(std::string_view text) {
  // Starting at 1 makes the caller advance even on a stray continuation byte. "é" is C3 A9, so its
  // length becomes 2.
  std::size_t length = 1;
  while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
  return text.substr(0, length);
}

template <class Number>
bool ParsesAs(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // Comparing the end refuses leftovers, as in "12a", and an overflowing value reports an error.
  // The parser accepts "inf" and "nan" for a double, so these need the finite check.
  return error == std::errc() && end == text.end() && std::isfinite(value);
}

}  // namespace

bool IsNullOrWhitespace(std::string_view text) { return std::ranges::all_of(text, IsSpace); }

bool IsInteger(std::string_view text) { return ParsesAs<long long>(text); }

bool IsNumeric(std::string_view text) { return ParsesAs<double>(text); }

std::string RemoveDiacritics(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const std::string_view character = FirstCharacter(text);
    text.remove_prefix(character.size());
    const auto* letter = std::ranges::find_if(kAccented, [&](const Accented& accented) {
      // Characters of one byte skip the search, as the table holds only longer ones.
      return character.size() > 1 && accented.forms.find(character) != std::string_view::npos;
    });
    plain += letter == std::end(kAccented) ? character : std::string_view(&letter->plain, 1);
  }
  return plain;
}

std::string StripTags(std::string_view text) {
  std::string bare;
  while (true) {
    const std::size_t open = text.find('<');
    // Without a '<' this search starts at npos and finds nothing, so the one check below covers
    // both cases. An unclosed '<' stays in the text.
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) return bare.append(text);
    bare += text.substr(0, open);
    text.remove_prefix(close + 1);
  }
}

std::string ToTitleCase(std::string_view text) {
  std::string title;
  for (const unsigned char c : text) {
    title += static_cast<char>(title.empty() || IsSpace(title.back()) ? std::toupper(c) : std::tolower(c));
  }
  return title;
}

std::string SplitPascalCase(std::string_view text) {
  std::string words;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && IsUpper(text[i])) {
      // The last capital of a run starts the next word. In "UIPanel" the 'P' follows 'I' and
      // precedes 'a', so the space goes before it.
      const bool endsAcronym = IsUpper(text[i - 1]) && i + 1 < text.size() && IsLower(text[i + 1]);
      if (IsLower(text[i - 1]) || endsAcronym) words += ' ';
    }
    words += text[i];
  }
  return words;
}

int CountOccurrences(std::string_view text, std::string_view part) {
  // An empty part matches everywhere and would never move the search on.
  if (part.empty()) return 0;
  int count = 0;
  // Going on behind the match keeps occurrences apart: "aaa" holds "aa" once.
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
    ++count;
  return count;
}

}  // namespace framework::StringExtension
