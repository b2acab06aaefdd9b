/*
 * Fills the device's settings from the user's locale, describes the screen, opens pages and
 * converts times to text and back.
 */
#include "engine/platform/device.h"

#include <clocale>
#include <cmath>
#include <ctime>

#include <SDL.h>
#include <langinfo.h>

#include "engine/core/systems.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

constexpr float kBaseDpi = 160;
constexpr const char* kDateTimeFormat = "%Y-%m-%d %H:%M:%S %z";

/// One item of the user's locale; empty when that locale is not installed. The process keeps the "C" locale.
std::string UserLocaleItem(int categoryMask, nl_item item) {
  const locale_t locale = newlocale(categoryMask, "", nullptr);
  if (!locale) return "";
  // The text is copied before the locale is freed, since it may belong to that locale.
  std::string text = nl_langinfo_l(item, locale);
  freelocale(locale);
  return text;
}

}  // namespace

void Device::ConnectToSystem() {
  const Region user{UserLocaleItem(LC_ADDRESS_MASK, _NL_ADDRESS_COUNTRY_AB2),
                    UserLocaleItem(LC_IDENTIFICATION_MASK, _NL_IDENTIFICATION_TERRITORY)};
  // Code and name are taken together or not at all, so they cannot come from different countries.
  if (user.code.size() == 2 && !user.englishName.empty()) region = user;
  if (const std::string separator = UserLocaleItem(LC_NUMERIC_MASK, RADIXCHAR); !separator.empty()) {
    decimalSeparator = separator;
  }
  urlOpener = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
}

DisplayMetrics Device::Display() const {
  const Screen& screen = Use<Screen>();
  return {.widthPixels = screen.width,
          .heightPixels = screen.height,
          .densityDpi = static_cast<int>(std::lround(screen.dpi)),
          .density = screen.dpi / kBaseDpi,
          .scaledDensity = screen.dpi / kBaseDpi,
          .xDpi = screen.dpi,
          .yDpi = screen.dpi};
}

bool Device::OpenUrl(const std::string& url) const { return urlOpener && urlOpener(url); }

std::string Device::FormatDateTime(double wallSeconds) {
  // Floor also rounds times before 1970 down: -0.5 becomes -1, where a plain cast would give 0.
  const auto seconds = static_cast<std::time_t>(std::floor(wallSeconds));
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[64];
  return {text, std::strftime(text, sizeof text, kDateTimeFormat, &local)};
}

std::optional<double> Device::ParseDateTime(std::string_view text) {
  const std::string terminated(text);
  std::tm fields{};
  const char* end = strptime(terminated.c_str(), kDateTimeFormat, &fields);
  // A failed parse returns null and trailing text stops it early; both differ from the end of the
  // string.
  if (end != terminated.c_str() + terminated.size()) return std::nullopt;
  // Read first, because timegm normalizes the fields as UTC and may overwrite the offset. For
  // 13:02:49 +0200 it is 7200, which leads to 11:02:49 UTC.
  const long zoneOffset = fields.tm_gmtoff;
  return static_cast<double>(timegm(&fields) - zoneOffset);
}

}  // namespace engine
