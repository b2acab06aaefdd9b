#include "engine/codec/domain_name.h"

#include <memory>

#include <idn2.h>

namespace engine {
namespace {

/// The library lets these through. Only the last label may be empty, as in "example.org.".
bool HasEmptyLabel(std::string_view domain) {
  return domain.empty() || domain.starts_with('.') || domain.find("..") != domain.npos;
}

}  // namespace

std::optional<std::string> ToAsciiDomain(std::string_view domain) {
  if (domain.find('\0') != domain.npos) return std::nullopt;
  char* ascii = nullptr;
  const int status = idn2_to_ascii_8z(std::string(domain).c_str(), &ascii, IDN2_NONTRANSITIONAL);
  const std::unique_ptr<char, decltype(&idn2_free)> owned(ascii, idn2_free);
  if (status != IDN2_OK || HasEmptyLabel(ascii)) return std::nullopt;
  return ascii;
}

}  // namespace engine
