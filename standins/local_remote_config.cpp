/*
 * Answers remote configuration from a local file. Values move through three maps: SetDefaults
 * fills _defaults, a successful Fetch fills _fetched, and Activate copies that to _active. The
 * getters look in _active and then in _defaults, so a fetch changes nothing they return until
 * Activate is called.
 */
#include "standins/local_remote_config.h"

#include <sstream>

#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace standins {
namespace {

constexpr double kThrottleSeconds = 30 * 60;

std::string TextOf(const Json& value) {
  if (value.IsBool()) return value.As<bool>() ? "true" : "false";
  return value.IsInteger() ? std::to_string(value.As<std::int64_t>()) : value.As<std::string>();
}

RemoteConfigService::Values ReadValues(const std::string& file) {
  RemoteConfigService::Values values;
  for (const auto& [key, value] : Assets::ReadJson(file).Members()) values[key] = TextOf(value);
  return values;
}

}  // namespace

void LocalRemoteConfig::SetDefaults(Values defaults, Callback<> done) {
  _defaults = std::move(defaults);
  Reply(0, done);
}

void LocalRemoteConfig::Fetch(double cacheSeconds, Callback<TaskOutcome> done) {
  // With a success at 1000 and cacheSeconds 600, calls before 1600 are answered without reading
  // the file again. After a failure the cache does not apply.
  if (_info.status == LastFetchStatus::Success && Time::WallNow() - _info.fetchTime < cacheSeconds) {
    return Reply(0, [done] { done(TaskOutcome::Completed); });
  }
  _info.status = LastFetchStatus::Pending;
  Reply(Settings().delays.fetch, [this, done] {
    // With NoAnswer `done` is never called and the status stays Pending.
    if (Settings().faults.fetch != FetchFault::NoAnswer) done(FinishFetch());
  });
}

TaskOutcome LocalRemoteConfig::FinishFetch() {
  const FetchFault fault = Settings().faults.fetch;
  if (IsOffline() || fault == FetchFault::Error) return FailFetch(FetchFailureReason::Error);
  if (fault == FetchFault::Throttled) return FailFetch(FetchFailureReason::Throttled);
  // This case and the next leave the status Pending as Fetch set it. StillPending even reports
  // Completed, so the outcome alone does not tell a caller that values have arrived.
  if (fault == FetchFault::Canceled) return TaskOutcome::Canceled;
  if (fault == FetchFault::StillPending) return TaskOutcome::Completed;
  try {
    // The map is complete before it is assigned, so a file that throws a DataError leaves the
    // earlier values in place.
    _fetched = ReadValues(Settings().remoteValuesFile);
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
    return FailFetch(FetchFailureReason::Error);
  }
  // Assigning the whole struct also resets the reason and throttle time of an earlier failure.
  _info = {.status = LastFetchStatus::Success, .fetchTime = Time::WallNow()};
  return TaskOutcome::Completed;
}

TaskOutcome LocalRemoteConfig::FailFetch(FetchFailureReason reason) {
  _info.status = LastFetchStatus::Failure;
  _info.failureReason = reason;
  // A refusal at 1000 gives 2800.
  if (reason == FetchFailureReason::Throttled) _info.throttledUntil = Time::WallNow() + kThrottleSeconds;
  return TaskOutcome::Faulted;
}

void LocalRemoteConfig::Activate(Callback<> done) {
  // The getters see the new values at once, before `done` runs. Without a successful fetch this
  // copies an empty map and the defaults still answer.
  _active = _fetched;
  Reply(0, done);
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
  for (const Values* values : {&_active, &_defaults}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return "";
}

std::int64_t LocalRemoteConfig::GetInteger(std::string_view key) const {
  std::int64_t number = 0;
  // Reads the leading number: "12.7" gives 12, and "abc" or a missing key gives 0.
  std::istringstream(GetString(key)) >> number;
  return number;
}

bool LocalRemoteConfig::GetBool(std::string_view key) const {
  std::string word;
  std::istringstream(GetString(key)) >> word;
  return word == "true" || word == "True" || word == "TRUE" || word == "1";
}

}  // namespace standins
