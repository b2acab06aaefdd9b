#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The screen as a phone's system describes it.
struct DisplayMetrics {
  int widthPixels = 0;
  int heightPixels = 0;
  int densityDpi = 0;
  /// 1 at 160 dots an inch.
  float density = 1;
  /// The density for text.
  float scaledDensity = 1;
  float xDpi = 0;
  float yDpi = 0;
};

struct Region {
  /// Two capital letters.
  std::string code = "US";
  std::string englishName = "United States";
};

/// The machine that the game runs on: `Use<Device>()`. Until `ConnectToSystem` it is the same everywhere, and
/// reaches nothing outside the process.
class Device {
 public:
  Region region;
  std::string decimalSeparator = ".";
  /// Shows a page, and says whether it could.
  std::function<bool(const std::string& url)> urlOpener;

  /// Takes the user's regional settings and browser.
  void ConnectToSystem();

  DisplayMetrics Display() const;
  /// False when nothing could open it.
  bool OpenUrl(const std::string& url) const;

  /// Local date and time for seconds since 1970, such as "2031-05-04 13:02:49 +0200". The form is the same in
  /// every region and names its zone, so that a stored one survives a change of either.
  static std::string FormatDateTime(double wallSeconds);
  /// Reads what `FormatDateTime` writes.
  static std::optional<double> ParseDateTime(std::string_view text);
};

}  // namespace engine
