#pragma once

#include <string_view>

namespace framework::IPValidator {

/// Whether a dotted IPv4 address stands anywhere in the text.
bool IsValidIPAddress(std::string_view text);

}  // namespace framework::IPValidator

namespace framework::EmailValidator {

/// Whether the whole text is an e-mail address. Its domain may be an international one.
bool IsValidEmail(std::string_view text);

}  // namespace framework::EmailValidator
