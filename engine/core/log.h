#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Diagnostics for developers. Nothing is formatted while the log is off.
class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
  }

  static void SetEnabled(bool isEnabled);
  static bool IsEnabled();
  /// Lets only this level and those above it through.
  static void SetFilter(LogLevel lowest);
  /// Writes everything, whatever the switch and the filter say.
  static void KeepOn();
  /// Sends the lines somewhere other than stderr.
  static void SetSink(Sink sink);

  /// Reports an exception that left a hook, a routine or a callback. It is always written, and counted.
  static void Fault(std::string_view place, const std::exception& error);
  static int FaultCount();

  /// Back to the state in which a process starts.
  static void Reset();

 private:
  static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Runs `call`. An exception is reported as a fault and ends that call only.
template <class Call>
void Guarded(std::string_view place, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Fault(place, error);
  }
}

}  // namespace engine
