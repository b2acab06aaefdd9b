/*
 * Checks texts against patterns for IPv4 and email addresses. Each pattern is built once, on the
 * first call.
 */
#include "framework/core/utils/validators.h"

#include <regex>

#include "engine/codec/domain_name.h"

namespace framework {
namespace {

/// The limit of the mail protocol. It also bounds the recursion of the matcher.
constexpr std::size_t kLongestEmail = 254;

}  // namespace

bool IPValidator::IsValidIPAddress(std::string_view text) {
  // Matches 0 to 255, with leading zeros allowed up to three digits, as in "007".
  static const std::string number = R"((25[0-5]|2[0-4]\d|[01]?\d\d?))";
  static const std::regex address(R"(\b()" + number + R"(\.){3})" + number + R"(\b)");
  return std::regex_search(text.begin(), text.end(), address);
}

bool EmailValidator::IsValidEmail(std::string_view text) {
  static const std::string word = R"([\w!#$%&'*+/=?^`{|}~-]+)";
  static const std::string label = "[a-z0-9]([a-z0-9-]*[a-z0-9])?";
  static const std::regex address(word + R"((\.)" + word + ")*@(" + label + R"(\.)+)" + label,
                                  std::regex::icase);

  const std::size_t at = text.rfind('@');
  if (at == std::string_view::npos || text.size() > kLongestEmail) return false;
  // The pattern's labels take only ASCII letters, digits and hyphens, so an international domain
  // is converted before the match. The part up to the "@" is matched as it was written.
  const std::optional<std::string> domain = engine::ToAsciiDomain(text.substr(at + 1));
  return domain && std::regex_match(std::string(text.substr(0, at + 1)) + *domain, address);
}

}  // namespace framework
