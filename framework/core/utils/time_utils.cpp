/*
 * Runs a clock that follows the server and converts between dates and seconds since `Jan1st2015`.
 * `Setup` stores how far the server is ahead of the device, and `GetCurrentDateTime` adds that to
 * `LocalNow`; the functions for the current second, millisecond and midnight build on it. Until
 * `Setup` is called the offset is 0 and they follow the device. The weekday functions work only on
 * the dates they are given.
 */
#include "framework/core/utils/time_utils.h"

#include <array>
#include <ctime>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace framework::TimeUtils {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::milliseconds;
using std::chrono::seconds;
using std::chrono::weekday;
using std::chrono::weeks;

struct ServerClock {
  seconds deltaSecondsWithServer{0};
};

weekday WeekdayOf(DateTime date) { return weekday(floor<days>(date)); }

}  // namespace

std::string FormatTime(std::int64_t timeInSeconds) {
  if (timeInSeconds <= 0) return "0s";
  const auto dayCount = timeInSeconds / secondsPerDay;
  const auto hourCount = timeInSeconds % secondsPerDay / secondsPerHour;
  const auto minuteCount = timeInSeconds % secondsPerHour / secondsPerMinute;
  const auto secondCount = timeInSeconds % secondsPerMinute;

  std::string text;
  if (dayCount > 0) text += fmt::format("{}d:", dayCount);
  // A unit that is zero is left out and the next one takes its place: 90061 gives "1d:1h", but
  // 86700, a day and five minutes, gives "1d:5m".
  if (hourCount > 0) {
    text += fmt::format("{}h", hourCount);
    if (dayCount > 0) return text;
    text += ':';
  }
  if (minuteCount > 0) {
    text += fmt::format("{}m", minuteCount);
    if (dayCount > 0 || hourCount > 0) return text;
    text += ' ';
  }
  if (secondCount > 0) text += fmt::format("{}s", secondCount);
  return text;
}

DateTime LocalNow() {
  const double wallNow = Time::WallNow();
  const auto wholeSeconds = static_cast<std::time_t>(wallNow);
  std::tm local{};
  localtime_r(&wholeSeconds, &local);
  // The zone's offset is the one in force at this moment, daylight saving included. The
  // milliseconds come from `wallNow`, because `time_t` has dropped them.
  return DateTime(floor<milliseconds>(std::chrono::duration<double>(wallNow)) + seconds(local.tm_gmtoff));
}

void Setup(int currentTimeServer) {
  // Measured against `LocalNow`, not the shifted time, so a second call replaces the offset and
  // does not add to it. A server at 1000 and a device at 940 give 60.
  Use<ServerClock>().deltaSecondsWithServer =
      seconds(currentTimeServer - ConvertToTimeInSecondLong(LocalNow()));
}

DateTime GetCurrentDateTime() { return LocalNow() + Use<ServerClock>().deltaSecondsWithServer; }

int GetCurrentTimeInSecond() { return static_cast<int>(ConvertToTimeInSecondLong(GetCurrentDateTime())); }

std::int64_t GetCurrentTimeInMilisecond() { return (GetCurrentDateTime() - Jan1st2015).count(); }

std::uint64_t ConvertToTimeInSecond(DateTime time) {
  // A date before 2015 becomes 0, where a plain conversion to unsigned would wrap round to a huge
  // number.
  return std::max<std::int64_t>(ConvertToTimeInSecondLong(time), 0);
}

std::int64_t ConvertToTimeInSecondLong(DateTime time) {
  // The cast cuts towards zero, so half a second before `Jan1st2015` gives 0, not -1.
  return std::chrono::duration_cast<seconds>(time - Jan1st2015).count();
}

DateTime ConvertToDateTime(int timeInSeconds) { return ConvertToDateTimeLong(timeInSeconds); }

DateTime ConvertToDateTimeLong(std::int64_t timeInSeconds) { return Jan1st2015 + seconds(timeInSeconds); }

std::int64_t GetTodayMidnightTimeInSecond() { return GetMidnightTimeOfDate(GetCurrentDateTime()); }

std::int64_t GetMidnightTimeOfDate(DateTime date) { return ConvertToTimeInSecondLong(floor<days>(date)); }

std::string GetDateTimeFormat() { return fmt::format("{} {}", dateFormat, timeFormat); }

std::string_view GetDayOfWeekName(int day) {
  static constexpr std::array kNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
  return day >= 0 && day < std::ssize(kNames) ? kNames[day] : "";
}

DateTime NextDayOfWeek(DateTime from, int dayOfWeek) {
  const DateTime tomorrow = from + days(1);
  // The difference of two weekdays is 0 to 6 days, so counting from tomorrow moves on by 1 to 7.
  // From a Monday to Monday, it is Tuesday plus 6.
  return tomorrow + (weekday(dayOfWeek) - WeekdayOf(tomorrow));
}

DateTime GetThisWeekDay(DateTime date, int dow) {
  // Sunday is 6 days after Monday here, so it belongs to the week that began before it. `weekday`
  // takes both 0 and 7 as Sunday.
  const DateTime monday = date - (WeekdayOf(date) - std::chrono::Monday);
  return monday + (weekday(dow) - std::chrono::Monday);
}

DateTime GetNextWeekDay(DateTime date, int dow) { return GetThisWeekDay(date, dow) + weeks(1); }

DateTime GetPreviousWeekDay(DateTime date, int dow) { return GetThisWeekDay(date, dow) - weeks(1); }

DateTime StartOfWeek(DateTime date, int startOfWeek) {
  return floor<days>(date) - (WeekdayOf(date) - weekday(startOfWeek));
}

}  // namespace framework::TimeUtils
