/*
 * Joins two lists of words into random pairs, and cuts an ending off a text.
 */
#include "framework/core/utils/game_helper.h"

#include <stdexcept>

namespace framework::GameHelper {

std::vector<std::string> MixTwoListString(std::vector<std::string>& prefix,
                                          std::vector<std::string>& suffixes) {
  // Tested before the mixing, so a throw leaves both lists as they were.
  if (suffixes.size() < prefix.size()) throw std::invalid_argument("there are fewer suffixes than prefixes");
  // Both of the caller's lists are reordered in place.
  MixStringList(prefix);
  MixStringList(suffixes);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < prefix.size(); ++i) names.push_back(prefix[i] + " " + suffixes[i]);
  return names;
}

std::string TrimEnd(std::string_view source, std::string_view value) {
  // Cuts one occurrence at most: "abb" without "b" is "ab".
  if (source.ends_with(value)) source.remove_suffix(value.size());
  return std::string(source);
}

}  // namespace framework::GameHelper
