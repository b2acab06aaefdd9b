#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The ASCII form of a domain name in UTF-8: "bücher.example" gives "xn--bcher-kva.example". Empty for a
/// malformed one.
std::optional<std::string> ToAsciiDomain(std::string_view domain);

}  // namespace engine
