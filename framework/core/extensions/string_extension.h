#pragma once

#include <string>
#include <string_view>

#include "framework/framework.h"

/// Texts are UTF-8. Letter case and white space are those of ASCII.
namespace framework::StringExtension {

/// True for an empty text too.
bool IsNullOrWhitespace(std::string_view text);

/// Whether the whole text is a whole number, or a finite decimal number.
bool IsInteger(std::string_view text);
bool IsNumeric(std::string_view text);

/// Takes the accents off Western European and Vietnamese letters.
std::string RemoveDiacritics(std::string_view text);
/// Removes rich-text tags such as "<b>".
std::string StripTags(std::string_view text);
/// "bear TRAP" gives "Bear Trap".
std::string ToTitleCase(std::string_view text);
/// "OpenUIPanel" gives "Open UI Panel".
std::string SplitPascalCase(std::string_view text);
/// Occurrences do not overlap.
int CountOccurrences(std::string_view text, std::string_view part);

}  // namespace framework::StringExtension
