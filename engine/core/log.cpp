/*
 * Filters, formats and delivers log lines by one shared state. Ordinary lines must pass the switch
 * and the filter before they are formatted. Faults skip both, and are counted even when a
 * `FaultFilter` takes them over. What remains goes to the sink, or to stderr while none is set.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

#include "engine/core/fault_filter.h"
#include "engine/core/systems.h"

namespace engine {
namespace {

struct LogState {
  bool isEnabled = true;
  bool isKeptOn = false;
  LogLevel lowest = LogLevel::Info;
  Log::Sink sink;
  int faultCount = 0;
} state;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}

// A sink receives the level as an argument, so only lines on stderr carry the prefix.
void Deliver(LogLevel level, const std::string& line) {
  if (state.sink) return state.sink(level, line);
  std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
}

}  // namespace

void Log::SetEnabled(bool isEnabled) { state.isEnabled = isEnabled; }
bool Log::IsEnabled() { return state.isEnabled; }
void Log::SetFilter(LogLevel lowest) { state.lowest = lowest; }
void Log::KeepOn() { state.isKeptOn = true; }
void Log::SetSink(Sink sink) { state.sink = std::move(sink); }
int Log::FaultCount() { return state.faultCount; }
// This also drops the sink, undoes `KeepOn` and zeroes the fault count.
void Log::Reset() { state = {}; }

void Log::Fault(std::string_view place, const std::exception& error) {
  ++state.faultCount;
  if (const auto* filter = TryUse<FaultFilter>(); filter && filter->takes(error)) return;
  Deliver(LogLevel::Error, fmt::format("exception in {}: {}", place, error.what()));
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
  if (state.isKeptOn || (state.isEnabled && level >= state.lowest))
    Deliver(level, fmt::vformat(format, args));
}

}  // namespace engine
