#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/framework.h"

namespace framework {

/// A date and a time of day as the device's clock shows them.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// A "time in seconds" counts from `Jan1st2015`. Weekdays count from Sunday, 0.
namespace TimeUtils {

inline constexpr DateTime Jan1st2015 = std::chrono::local_days(std::chrono::year(2015) / 1 / 1);
inline constexpr std::string_view dateFormat = "dd/MMM/yyyy";
inline constexpr std::string_view timeFormat = "HH:mm:ss";
inline constexpr int secondsPerMinute = 60;
inline constexpr int secondsPerHour = 3600;
inline constexpr int secondsPerDay = 86400;
inline constexpr int secondPerWeek = 604800;

/// A countdown in its two largest units: "45s", "1m 30s", "1h:5s", "1d:1h". A lone minute, hour or day keeps
/// its separator: "2m ", "1h:".
std::string FormatTime(std::int64_t timeInSeconds);

/// The device's own time, without the server's offset.
DateTime LocalNow();
/// From now on the current time is the server's.
void Setup(int currentTimeServer);
DateTime GetCurrentDateTime();
int GetCurrentTimeInSecond();
std::int64_t GetCurrentTimeInMilisecond();

std::uint64_t ConvertToTimeInSecond(DateTime time);
std::int64_t ConvertToTimeInSecondLong(DateTime time);
DateTime ConvertToDateTime(int timeInSeconds);
DateTime ConvertToDateTimeLong(std::int64_t timeInSeconds);

std::int64_t GetTodayMidnightTimeInSecond();
/// The start of that date's day.
std::int64_t GetMidnightTimeOfDate(DateTime date);
std::string GetDateTimeFormat();

/// Empty for anything but 0..6.
std::string_view GetDayOfWeekName(int day);
/// Strictly after `from`, at the same time of day.
DateTime NextDayOfWeek(DateTime from, int dayOfWeek);
/// These weeks run from Monday, 1, to Sunday, 7.
DateTime GetThisWeekDay(DateTime date, int dow);
DateTime GetNextWeekDay(DateTime date, int dow);
DateTime GetPreviousWeekDay(DateTime date, int dow);
/// The start of the latest such weekday that is not after `date`.
DateTime StartOfWeek(DateTime date, int startOfWeek);

}  // namespace TimeUtils
}  // namespace framework
