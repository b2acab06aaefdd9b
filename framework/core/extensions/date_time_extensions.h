/*
 * Compares and prints times by calendar day. The comparisons cut times down to their midnight, and
 * the checks against today read the local clock anew at each call.
 */
#pragma once

#include "engine/core/log.h"
#include "framework/core/utils/time_utils.h"

/// "Today" is by the device's own clock.
namespace framework::DateTimeExtensions {

/// The start of that day, and of the next.
constexpr DateTime Midnight(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }
// A time that is exactly midnight gives the midnight a full day later, not itself.
constexpr DateTime NextMidnight(DateTime time) { return Midnight(time) + std::chrono::days(1); }

constexpr bool IsSameDay(DateTime a, DateTime b) { return Midnight(a) == Midnight(b); }
/// Both ends count.
constexpr bool IsBetween(DateTime time, DateTime first, DateTime last) {
  return first <= time && time <= last;
}
inline bool IsToday(DateTime time) { return IsSameDay(time, TimeUtils::LocalNow()); }
// Shifts the time instead of the clock: tomorrow at 08:00 less one day is today at 08:00.
inline bool IsTomorrow(DateTime time) { return IsToday(time - std::chrono::days(1)); }
inline bool IsYesterday(DateTime time) { return IsToday(time + std::chrono::days(1)); }

/// "09.03.2031" for a dot.
inline std::string ToDayMonthYear(DateTime time, std::string_view separator) {
  const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(time));
  // The separator is argument 0 and is used twice; day and month are padded to two digits, the
  // year to four.
  return fmt::format("{1:02}{0}{2:02}{0}{3:04}", separator, static_cast<unsigned>(date.day()),
                     static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
}
inline std::string ToDayMonthYearDot(DateTime time) { return ToDayMonthYear(time, "."); }
inline std::string ToDayMonthYearHyphen(DateTime time) { return ToDayMonthYear(time, "-"); }
inline std::string ToDayMonthYearSlash(DateTime time) { return ToDayMonthYear(time, "/"); }

}  // namespace framework::DateTimeExtensions
